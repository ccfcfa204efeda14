// What day 5 of the daily rewards pays: soft money as a share of the money bag, gems and tokens as they stand.
{ type: 'DailyRewardRewardConfig', currenciesType: ['soft', 'token'], RewardAmount: [2, 2] }
