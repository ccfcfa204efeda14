// The rewards of star level 6, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 6,
  gemCost: 4,
  Unlocks: [],
  SoftCurrencyRewards: [600],
  HardCurrencyRewards: [3],
  TokenCurrencyRewards: [6],
  Multipliers: [2],
}
