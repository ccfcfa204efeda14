// The rewards of star level 4, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 4,
  gemCost: 3,
  Unlocks: [{ image: '🍲', description: 'Kitchen' }],
  SoftCurrencyRewards: [400],
  HardCurrencyRewards: [2],
  TokenCurrencyRewards: [4],
  Multipliers: [2],
}
