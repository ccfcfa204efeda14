// No interstitial ads from now on.
{ type: 'EffectTypeReward', _effectType: 'NoAds', EffectSprite: '🚫', EffectDescription: 'No ads' }
