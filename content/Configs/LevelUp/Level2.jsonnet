// The rewards of star level 2, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 2,
  gemCost: 2,
  Unlocks: [{ image: '🛏️', description: 'More beds' }],
  SoftCurrencyRewards: [200],
  HardCurrencyRewards: [1],
  TokenCurrencyRewards: [2],
  Multipliers: [2],
}
