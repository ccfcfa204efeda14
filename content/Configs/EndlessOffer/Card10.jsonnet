// Card 10 of the endless chain.
{ type: 'EndlessOfferRewardConfig', isPaid: false, rarity: 'Epic', currenciesType: ['soft'], RewardAmount: [4.5] }
