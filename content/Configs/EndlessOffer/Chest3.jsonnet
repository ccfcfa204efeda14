// Chest 3 of the endless offer's bonus bar.
{ type: 'EndlessOfferChestRewardConfig', ChestGoal: 50, currenciesType: ['soft', 'hard'], RewardAmount: [6, 15] }
