#pragma once

#include <array>
#include <string_view>

namespace game {

/// The places in the game where an interstitial may be shown; `InterstitialEnabled` is the
/// switch over all of them. Their names are the ones the interstitial parameters list.
enum class InterstitialParameterId {
  InterstitialEnabled = 0,
  InterstitialOnIncidentCompleted_FoodFight = 1,
  InterstitialOnIncidentCompleted_Global = 2,
  InterstitialOnIncidentCompleted_QueueFight = 3,
  InterstitialOnIncidentCompleted_RoomAnarchy = 4,
  InterstitialOnIncidentCompleted_SmellyHobo = 5,
  InterstitialOnIncidentCompleted_TrashCanDrop = 6,
  InterstitialOnPlayerDropItem = 7,
  InterstitialOnPlayerIdle = 8,
  InterstitialOnPlayerPickItem = 9,
  InterstitialOnPopUpClose = 10,
  InterstitialOnDontChoseRV = 11,
  InterstitialOnStaffHire = 12,
  InterstitialOnStaffUpgrade = 13,
  InterstitialOnUpgradeRoom = 14,
  InterstitialOnClearBed = 15,
  InterstitialOnClearRoomPoint = 16,
};

constexpr auto EnumNames(InterstitialParameterId) {
  return std::array<std::string_view, 17>{
      "InterstitialEnabled",
      "InterstitialOnIncidentCompleted_FoodFight",
      "InterstitialOnIncidentCompleted_Global",
      "InterstitialOnIncidentCompleted_QueueFight",
      "InterstitialOnIncidentCompleted_RoomAnarchy",
      "InterstitialOnIncidentCompleted_SmellyHobo",
      "InterstitialOnIncidentCompleted_TrashCanDrop",
      "InterstitialOnPlayerDropItem",
      "InterstitialOnPlayerIdle",
      "InterstitialOnPlayerPickItem",
      "InterstitialOnPopUpClose",
      "InterstitialOnDontChoseRV",
      "InterstitialOnStaffHire",
      "InterstitialOnStaffUpgrade",
      "InterstitialOnUpgradeRoom",
      "InterstitialOnClearBed",
      "InterstitialOnClearRoomPoint",
  };
}

/// The placement's name; empty for a value outside the list.
constexpr std::string_view InterstitialName(InterstitialParameterId id) {
  auto names = EnumNames(id);
  auto index = static_cast<size_t>(id);
  return index < names.size() ? names[index] : std::string_view();
}

}  // namespace game
