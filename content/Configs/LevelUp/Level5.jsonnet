// The rewards of star level 5, doubled by a video or for gems.
{
  type: 'LevelUpRewardsPopupModel',
  priority: 'Middle',
  level: 5,
  gemCost: 3,
  Unlocks: [{ image: '🚿', description: 'Showers' }],
  SoftCurrencyRewards: [500],
  HardCurrencyRewards: [3],
  TokenCurrencyRewards: [5],
  Multipliers: [2],
}
