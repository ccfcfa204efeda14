// The formulas of a shelter's reward values.
{
  type: 'RewardManagerConfig',
  MoneyBagRewardCalculate: 'Configs/Rewards/MoneyBagReward',
  BeggarRewardCalculate: 'Configs/Rewards/BeggarReward',
}
