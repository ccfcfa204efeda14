// Offline income: up to two hours away pay 1.1 money bags, from five minutes on; the gems
// option pays 10% more for 3 gems. Buying the sleeping area opens it. The game waits while the
// popup is open, so the idle warning never comes over it.
{
  type: 'OfflineIncomeModel',
  priority: 'Middle',
  pauseTime: true,
  IsRewardByRewardManager: true,
  maxOfflineTime: 120,
  anchorCoefficient: 1.1,
  incomeMultiplier: 1.1,
  minTimeForIncome: 5,
  gemCost: 3,
  UnlockBuyingZone: 'Sleeping Area Pad',
}
