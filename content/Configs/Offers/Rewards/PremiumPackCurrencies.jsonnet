// The premium pack's currencies: ten times the next pad's price in money and a pile of gems.
{
  type: 'CurrenciesPurchaseReward',
  currencies: [
    { Currency: 'Currencies/Soft', Amount: 1000 },
    { Currency: 'Currencies/Hard', Amount: 30 },
  ],
}
