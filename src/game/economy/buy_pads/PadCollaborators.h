/*
 * Declares the abstract services that buy pads call, one to spawn a number of stars and one to
 * report missions and money spent, along with the enums that classify a spend. Each enum has an
 * EnumNames overload listing its names as text. DetectMoneySpend takes its category and source
 * type as strings, not as these enums.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Stand-ins for the money, level and analytics services until they are merged in.

class IPadStars {
 public:
  virtual ~IPadStars() = default;
  virtual void Spawn(int count) = 0;
};

enum class TransactionCategory {
  RoomUnlocked = 0,
  RoomUpgrade = 1,
  WorkerUnlocked = 2,
  WorkerUpgrade = 3,
  Boost = 4,
  BuyingHelper = 5,
  BeggarHiring = 6,
  StarEventProlongBuy = 7,
  EmergencyEventProlongBuy = 8,
  PandemicEventProlongBuy = 9,
};
// Names stand in value order, so an enumerator's number is its index: BuyingHelper is 5 and sits
// at index 5. A new value needs its name at the matching place and a larger array size.
constexpr auto EnumNames(TransactionCategory) {
  return std::array<std::string_view, 10>{"RoomUnlocked",
                                          "RoomUpgrade",
                                          "WorkerUnlocked",
                                          "WorkerUpgrade",
                                          "Boost",
                                          "BuyingHelper",
                                          "BeggarHiring",
                                          "StarEventProlongBuy",
                                          "EmergencyEventProlongBuy",
                                          "PandemicEventProlongBuy"};
}
enum class TransactionSourceType { Mandatory = 0, Optional = 1 };
constexpr auto EnumNames(TransactionSourceType) {
  return std::array<std::string_view, 2>{"Mandatory", "Optional"};
}

class IPadReports {
 public:
  virtual ~IPadReports() = default;
  virtual void StartMission(const std::string& name) = 0;
  virtual void DetectMoneySpend(const std::string& category, const std::string& source,
                                const std::string& area, int sourceLevel, const std::string& sourceType) = 0;
};

}  // namespace game
