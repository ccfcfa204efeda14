// The rewards of star level 12, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 12,
  gemCost: 6,
  Unlocks: [],
  SoftCurrencyRewards: [1200],
  HardCurrencyRewards: [6],
  TokenCurrencyRewards: [12],
  Multipliers: [2],
}
