// Card 2 of the endless chain.
{ type: 'EndlessOfferRewardConfig', isPaid: false, rarity: 'Common', currenciesType: ['soft', 'hard'], RewardAmount: [1, 1] }
