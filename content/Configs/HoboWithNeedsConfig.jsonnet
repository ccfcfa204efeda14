// The bought pads of the first shelter that bring each hobo with a need in, and those that
// open the room it needs (it then goes in, is served and leaves). All eight differ, and no
// other shelter uses them.
local needs = (import 'lib/special_hobos.libsonnet').firstShelter;
{
  type: 'HoboWithNeedsConfig',
  KitchenHobo_Appear_Trigger_RoomName: needs.kitchen.come,
  KitchenHobo_Leave_Trigger_RoomName: needs.kitchen.leave,
  ShowerHobo_Appear_Trigger_RoomName: needs.shower.come,
  ShowerHobo_Leave_Trigger_RoomName: needs.shower.leave,
  WardrobeHobo_Appear_Trigger_RoomName: needs.wardrobe.come,
  WardrobeHobo_Leave_Trigger_RoomName: needs.wardrobe.leave,
  BarbershopHobo_Appear_Trigger_RoomName: needs.barbershop.come,
  BarberShopHobo_Leave_Trigger_RoomName: needs.barbershop.leave,
}
