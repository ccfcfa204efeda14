// Card 4 of the endless chain.
{ type: 'EndlessOfferRewardConfig', isPaid: false, rarity: 'Common', currenciesType: ['soft'], RewardAmount: [2.5] }
