// After the emergency room's time ran out: heal the remaining patients for a video or gems.
{
  type: 'BannerConfig',
  HeaderText: 'Save the patients!',
  DescriptionText: '+0',
  AdditionalDescriptionText: 'Heal everyone still waiting',
  Location: 'EmergencyProlong',
  Area: 'Emergency',
  CurrencyCost: 3,
  AutoSendRVAvailable: true,
}
