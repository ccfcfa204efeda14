// The rewards of star level 7, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 7,
  gemCost: 4,
  Unlocks: [],
  SoftCurrencyRewards: [700],
  HardCurrencyRewards: [4],
  TokenCurrencyRewards: [7],
  Multipliers: [2],
}
