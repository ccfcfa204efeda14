// The money-bag pick-up's offer: its money for a video, or for two gems.
{
  type: 'BannerConfig',
  HeaderText: 'Bag of money!',
  DescriptionText: '+$10',
  AdditionalDescriptionText: 'Watch a video or pay gems',
  Location: 'MoneyBag',
  Area: 'Corridor',
  CurrencyCost: 2,
  AutoSendRVAvailable: true,
}
