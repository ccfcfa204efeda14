// Card 9 of the endless chain.
{ type: 'EndlessOfferRewardConfig', isPaid: false, rarity: 'Rare', currenciesType: ['hard'], RewardAmount: [6] }
