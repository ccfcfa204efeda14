// The daily-reward popup's model; the daily check sets its mode before each showing.
{ type: 'DailyRewardsPopupModel', priority: 'Middle', dailyRewardInitType: 'UnlockNextReward' }
