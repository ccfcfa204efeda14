/*
 * Declares shared enumerations and, for each, an overload listing its value names in numeric
 * order.
 */
#pragma once

#include <array>
#include <string_view>

namespace game {

/// Holder of the enumerations that several parts of the game share.
struct Enums {
  enum class CurrencyType { soft = 0, hard = 1, token = 2 };
  enum class Side { left = 0, right = 1, up = 2, down = 3 };
  enum class Rarity { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Mythic = 5 };
};

// The argument only selects the overload. A name's position must equal its enumerator's number:
// `Rarity::Epic` is 3, and entry 3 is "Epic".
constexpr auto EnumNames(Enums::CurrencyType) {
  return std::array<std::string_view, 3>{"soft", "hard", "token"};
}
constexpr auto EnumNames(Enums::Side) {
  return std::array<std::string_view, 4>{"left", "right", "up", "down"};
}
constexpr auto EnumNames(Enums::Rarity) {
  return std::array<std::string_view, 6>{"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic"};
}

}  // namespace game
