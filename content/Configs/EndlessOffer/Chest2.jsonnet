// Chest 2 of the endless offer's bonus bar.
{ type: 'EndlessOfferChestRewardConfig', ChestGoal: 25, currenciesType: ['soft', 'hard'], RewardAmount: [4, 10] }
