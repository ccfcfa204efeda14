// Card 5 of the endless chain.
{ type: 'EndlessOfferRewardConfig', isPaid: false, rarity: 'Rare', currenciesType: ['soft', 'hard'], RewardAmount: [1, 1] }
