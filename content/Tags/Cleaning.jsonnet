// Worn by a cleaner while it works: clearing pads fill for it as for the player.
{ type: 'Tag' }
