// Seven times the next pad's price in money, and a pile of gems.
{
  type: 'CurrenciesPurchaseReward',
  currencies: [
    { Currency: 'Currencies/Soft', Amount: 700 },
    { Currency: 'Currencies/Hard', Amount: 20 },
  ],
}
