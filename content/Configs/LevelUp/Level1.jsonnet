// The rewards of star level 1, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 1,
  gemCost: 2,
  Unlocks: [],
  SoftCurrencyRewards: [100],
  HardCurrencyRewards: [1],
  TokenCurrencyRewards: [1],
  Multipliers: [2],
}
