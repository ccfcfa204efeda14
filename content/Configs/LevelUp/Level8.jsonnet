// The rewards of star level 8, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 8,
  gemCost: 4,
  Unlocks: [],
  SoftCurrencyRewards: [800],
  HardCurrencyRewards: [4],
  TokenCurrencyRewards: [8],
  Multipliers: [2],
}
