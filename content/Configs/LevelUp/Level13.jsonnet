// The rewards of star level 13, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 13,
  gemCost: 6,
  Unlocks: [],
  SoftCurrencyRewards: [1300],
  HardCurrencyRewards: [7],
  TokenCurrencyRewards: [13],
  Multipliers: [2],
}
