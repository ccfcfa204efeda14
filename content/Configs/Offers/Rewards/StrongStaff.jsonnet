// This shelter's carrying workers carry more.
{ type: 'EffectTypeReward', _effectType: 'WorkersCapacity', EffectSprite: '💪', EffectDescription: 'Staff carry more' }
