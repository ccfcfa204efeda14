// The gems that come with the scooter.
{ type: 'CurrenciesPurchaseReward', currencies: [{ Currency: 'Currencies/Hard', Amount: 10 }] }
