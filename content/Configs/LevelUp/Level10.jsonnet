// The rewards of star level 10, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 10,
  gemCost: 5,
  Unlocks: [],
  SoftCurrencyRewards: [1000],
  HardCurrencyRewards: [5],
  TokenCurrencyRewards: [10],
  Multipliers: [2],
}
