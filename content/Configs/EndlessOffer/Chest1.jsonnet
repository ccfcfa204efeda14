// Chest 1 of the endless offer's bonus bar.
{ type: 'EndlessOfferChestRewardConfig', ChestGoal: 10, currenciesType: ['soft', 'hard'], RewardAmount: [2, 5] }
