// The shop's offers. Gem packs grant at once (the game takes no real payment); money is bought
// with gems; the daily offers are taken by watching a video, the first of a day free.
{
  type: 'ShopPopupModel',
  GemOffers: [
    { Currency: 'Currencies/Hard', rewardAmount: 50 },
  ],
  MoneyOffers: [
    { Currency: 'Currencies/Soft', rewardAmount: 100, Price: 5 },
  ],
  DailyOffers: [
    { Currency: 'Currencies/Hard', rewardAmount: 5, DailyOfferId: 'DailyOfferGems', isFirstFree: true, activatesCount: 3 },
  ],
}
