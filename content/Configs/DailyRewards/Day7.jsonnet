// What day 7 of the daily rewards pays: soft money as a share of the money bag, gems and tokens as they stand.
{ type: 'DailyRewardRewardConfig', currenciesType: ['soft', 'hard', 'token'], RewardAmount: [3, 10, 5] }
