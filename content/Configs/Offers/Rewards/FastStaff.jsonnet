// The whole crew moves faster until the game is closed.
{ type: 'EffectTypeReward', _effectType: 'WorkersSpeed', EffectSprite: '⚡', EffectDescription: 'Faster staff' }
