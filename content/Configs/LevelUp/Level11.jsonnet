// The rewards of star level 11, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 11,
  gemCost: 5,
  Unlocks: [],
  SoftCurrencyRewards: [1100],
  HardCurrencyRewards: [6],
  TokenCurrencyRewards: [11],
  Multipliers: [2],
}
