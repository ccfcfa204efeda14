// The gem chest's offer: a gift of gems, taken with the free button.
{
  type: 'BannerConfig',
  HeaderText: 'A chest of gems!',
  DescriptionText: '+5 gems',
  AdditionalDescriptionText: 'A gift, spend them on offers',
  Location: 'GemChest',
  Area: 'Corridor',
}
