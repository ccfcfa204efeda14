// The smelly hobo: what the showers take from the player's arms.
{ type: 'Tag' }
