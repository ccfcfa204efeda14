// The rewards of star level 9, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 9,
  gemCost: 5,
  Unlocks: [],
  SoftCurrencyRewards: [900],
  HardCurrencyRewards: [5],
  TokenCurrencyRewards: [9],
  Multipliers: [2],
}
