// The rewards of star level 16, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 16,
  gemCost: 7,
  Unlocks: [],
  SoftCurrencyRewards: [1600],
  HardCurrencyRewards: [8],
  TokenCurrencyRewards: [16],
  Multipliers: [2],
}
