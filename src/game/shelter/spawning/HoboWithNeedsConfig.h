#pragma once

#include <string>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// Which bought rooms bring each special hobo in and send it away: every field is the object
/// name of a buy pad as it reports itself to the room record. The eight names must differ.
class HoboWithNeedsConfig : public BaseControllerConfig {
 public:
  std::string KitchenHobo_Appear_Trigger_RoomName;
  std::string KitchenHobo_Leave_Trigger_RoomName;
  std::string ShowerHobo_Appear_Trigger_RoomName;
  std::string ShowerHobo_Leave_Trigger_RoomName;
  std::string WardrobeHobo_Appear_Trigger_RoomName;
  std::string WardrobeHobo_Leave_Trigger_RoomName;
  std::string BarbershopHobo_Appear_Trigger_RoomName;
  std::string BarberShopHobo_Leave_Trigger_RoomName;

  static void Describe(engine::Schema<HoboWithNeedsConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("KitchenHobo_Appear_Trigger_RoomName",
               &HoboWithNeedsConfig::KitchenHobo_Appear_Trigger_RoomName)
        .Field("KitchenHobo_Leave_Trigger_RoomName", &HoboWithNeedsConfig::KitchenHobo_Leave_Trigger_RoomName)
        .Field("ShowerHobo_Appear_Trigger_RoomName", &HoboWithNeedsConfig::ShowerHobo_Appear_Trigger_RoomName)
        .Field("ShowerHobo_Leave_Trigger_RoomName", &HoboWithNeedsConfig::ShowerHobo_Leave_Trigger_RoomName)
        .Field("WardrobeHobo_Appear_Trigger_RoomName",
               &HoboWithNeedsConfig::WardrobeHobo_Appear_Trigger_RoomName)
        .Field("WardrobeHobo_Leave_Trigger_RoomName",
               &HoboWithNeedsConfig::WardrobeHobo_Leave_Trigger_RoomName)
        .Field("BarbershopHobo_Appear_Trigger_RoomName",
               &HoboWithNeedsConfig::BarbershopHobo_Appear_Trigger_RoomName)
        .Field("BarberShopHobo_Leave_Trigger_RoomName",
               &HoboWithNeedsConfig::BarberShopHobo_Leave_Trigger_RoomName);
  }
};

}  // namespace game
