// Tokens, which buy the player's progression.
{ type: 'Currency', Type: 'token', defaultSprite: '🪙' }
