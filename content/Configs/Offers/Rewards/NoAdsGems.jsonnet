// The gems that come with no ads.
{ type: 'CurrenciesPurchaseReward', currencies: [{ Currency: 'Currencies/Hard', Amount: 15 }] }
