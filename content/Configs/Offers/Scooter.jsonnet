// The scooter's offer: a minute's ride for a video or two gems, half a minute longer each time
// it is taken again straight after a ride.
{
  type: 'BannerConfig',
  HeaderText: 'Ride the scooter!',
  DescriptionText: '60s',
  AdditionalDescriptionText: 'Move faster for a while',
  Location: 'SpeedBoost',
  Area: 'Corridor',
  CurrencyCost: 2,
  WithTimer: true,
  TimerDuration: 60,
  CanSpree: true,
  TimerIncreasePerSpree: 30,
  AutoSendRVAvailable: true,
}
