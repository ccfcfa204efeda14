// The rewards of star level 14, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 14,
  gemCost: 6,
  Unlocks: [],
  SoftCurrencyRewards: [1400],
  HardCurrencyRewards: [7],
  TokenCurrencyRewards: [14],
  Multipliers: [2],
}
