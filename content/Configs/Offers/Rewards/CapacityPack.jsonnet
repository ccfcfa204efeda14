// Three more things in the player's hands.
{ type: 'EffectTypeReward', _effectType: 'PlayerCapacity', IntParameter: 3, EffectSprite: '🎒', EffectDescription: 'Carry +3' }
