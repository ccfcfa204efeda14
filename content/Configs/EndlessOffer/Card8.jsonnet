// Card 8 of the endless chain.
{ type: 'EndlessOfferRewardConfig', isPaid: false, rarity: 'Epic', currenciesType: ['soft', 'hard'], RewardAmount: [1, 1] }
