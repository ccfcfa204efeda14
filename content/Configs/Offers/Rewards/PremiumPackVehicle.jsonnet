// The premium pack's lasting effect: the one-wheeler for good.
{
  type: 'EffectTypeReward',
  _effectType: 'PlayerSpeedBoost',
  EffectSprite: '🛴',
  EffectDescription: 'Scooter for good',
}
