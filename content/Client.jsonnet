// The composition root of the game, made once per run when the first shelter opens, with the
// run-long object that applies remote values to configuration assets.
{
  object: {
    name: 'Client',
    components: [{ type: 'Client' }],
    children: [{ template: 'RemoteConfigAssets' }],
  },
}
