// After the pandemic's time ran out: take the remaining sick to the car for a video or gems.
{
  type: 'BannerConfig',
  HeaderText: 'Help the sick!',
  DescriptionText: '+0',
  AdditionalDescriptionText: 'Take everyone still outside',
  Location: 'PandemicProlong',
  Area: 'Pandemic',
  CurrencyCost: 3,
  AutoSendRVAvailable: true,
}
