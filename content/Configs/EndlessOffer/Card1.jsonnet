// Card 1 of the endless chain.
{ type: 'EndlessOfferRewardConfig', isPaid: false, rarity: 'Common', currenciesType: ['soft'], RewardAmount: [1.5] }
