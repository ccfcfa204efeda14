#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

/// What a purchase or grant was for; callers send the value's name as the event's category.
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

/// Whether a purchase was on the shelter's mandatory road or an optional extra.
enum class TransactionSourceType { Mandatory = 0, Optional = 1 };
constexpr auto EnumNames(TransactionSourceType) {
  return std::array<std::string_view, 2>{"Mandatory", "Optional"};
}

/// The kind of item a tag or a stack holds, as the items events name it.
enum class ItemType {
  towels = 0,
  uncompressedResource = 1,
  compressedResource = 2,
  clothes = 3,
  tickets = 4,
  smellyHobo = 5,
  trash = 6,
  syringe = 7,
  pill = 8,
  jar = 9,
  AutoDelete = 10,
  pandemicHobo = 11,
};
constexpr auto EnumNames(ItemType) {
  return std::array<std::string_view, 12>{"towels",
                                          "uncompressedResource",
                                          "compressedResource",
                                          "clothes",
                                          "tickets",
                                          "smellyHobo",
                                          "trash",
                                          "syringe",
                                          "pill",
                                          "jar",
                                          "AutoDelete",
                                          "pandemicHobo"};
}

/// The value's name, as sent; the number itself for a value outside the enumeration.
template <typename E>
std::string AnalyticsName(E value) {
  auto names = EnumNames(E{});
  auto index = static_cast<std::size_t>(value);
  if (index < names.size()) return std::string(names[index]);
  return std::to_string(static_cast<int>(value));
}

}  // namespace game
