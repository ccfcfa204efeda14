// The premium pack's currencies: half the next pad's price in money and a pile of gems.
{
  type: 'CurrenciesPurchaseReward',
  currencies: [
    { Currency: 'Currencies/Soft', Amount: 50 },
    { Currency: 'Currencies/Hard', Amount: 30 },
  ],
}
