// The rewards of star level 15, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 15,
  gemCost: 7,
  Unlocks: [],
  SoftCurrencyRewards: [1500],
  HardCurrencyRewards: [8],
  TokenCurrencyRewards: [15],
  Multipliers: [2],
}
