// After a concert ran out of tickets: sell the missing ones for a video or gems.
{
  type: 'BannerConfig',
  HeaderText: 'More tickets!',
  DescriptionText: '+0',
  AdditionalDescriptionText: 'Fill the concert hall',
  Location: 'StageTickets',
  Area: 'Stage',
  CurrencyCost: 3,
  AutoSendRVAvailable: true,
}
