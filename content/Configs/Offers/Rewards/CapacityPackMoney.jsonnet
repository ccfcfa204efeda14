// Five times the next pad's price.
{ type: 'CurrenciesPurchaseReward', currencies: [{ Currency: 'Currencies/Soft', Amount: 500 }] }
