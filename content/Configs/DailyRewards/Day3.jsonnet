// What day 3 of the daily rewards pays: soft money as a share of the money bag, gems and tokens as they stand.
{ type: 'DailyRewardRewardConfig', currenciesType: ['soft', 'hard'], RewardAmount: [1.5, 2] }
