// After a lost concert: carry more tickets at a time.
{
  type: 'BannerConfig',
  HeaderText: 'Bigger hands!',
  DescriptionText: 'Carry more',
  AdditionalDescriptionText: 'Bring more tickets in one go',
  Location: 'StageCapacity',
  Area: 'Stage',
  CurrencyCost: 2,
  AutoSendRVAvailable: true,
}
