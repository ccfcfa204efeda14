// What day 6 of the daily rewards pays: soft money as a share of the money bag, gems and tokens as they stand.
{ type: 'DailyRewardRewardConfig', currenciesType: ['hard'], RewardAmount: [5] }
