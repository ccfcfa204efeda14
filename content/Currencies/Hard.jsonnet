// Gems, the hard currency kept for the whole game.
{ type: 'Currency', Type: 'hard', defaultSprite: '💎' }
