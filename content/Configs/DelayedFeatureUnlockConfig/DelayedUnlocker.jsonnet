// Which meta feature opens at which purchase count of the shelter, five seconds after it.
{
  type: 'DelayedUnlockerConfig',
  Delay: 5,
  UnlockConditions: [
    { PurchaseIndex: 2, FeatureToUnlock: 'Shop' },
    { PurchaseIndex: 3, FeatureToUnlock: 'DailyTasks' },
    { PurchaseIndex: 4, FeatureToUnlock: 'PlayerProgression' },
    { PurchaseIndex: 5, FeatureToUnlock: 'EndlessOffer' },
  ],
}
