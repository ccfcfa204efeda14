// The composition root of the game, made once per run when the first shelter opens.
{ object: { name: 'Client', components: [{ type: 'Client' }] } }
