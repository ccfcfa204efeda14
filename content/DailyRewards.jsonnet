// The daily-reward popup's model; the daily check sets its mode before each showing. The game
// waits while it is open, so the idle warning never comes over it.
{ type: 'DailyRewardsPopupModel', priority: 'Middle', pauseTime: true, dailyRewardInitType: 'UnlockNextReward' }
