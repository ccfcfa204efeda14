// Card 7 of the endless chain.
{ type: 'EndlessOfferRewardConfig', isPaid: false, rarity: 'Common', currenciesType: ['soft'], RewardAmount: [3.5] }
