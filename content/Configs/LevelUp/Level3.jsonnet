// The rewards of star level 3, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 3,
  gemCost: 3,
  Unlocks: [{ image: '🧹', description: 'Cleaners' }],
  SoftCurrencyRewards: [300],
  HardCurrencyRewards: [2],
  TokenCurrencyRewards: [3],
  Multipliers: [2],
}
