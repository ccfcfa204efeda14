// Card 6 of the endless chain.
{ type: 'EndlessOfferRewardConfig', isPaid: false, rarity: 'Uncommon', currenciesType: ['hard'], RewardAmount: [4] }
