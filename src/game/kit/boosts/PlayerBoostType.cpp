/*
 * Maps between positions, boost types and names through two tables of eight, `All` and `names`,
 * which must keep the same order.
 */
#include "game/kit/boosts/PlayerBoostType.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

PlayerBoostType PlayerBoostTypeUtils::FromInt(int index) {
  if (index < 0 || index >= Count) {
    throw std::out_of_range(fmt::format("Invalid index {} for PlayerBoostType. (Parameter 'index')", index));
  }
  return All[static_cast<size_t>(index)];
}

// The numbers start at 1 and the table at 0, so 2 reads slot 1, "ClearSpeed"; other numbers give
// "None".
std::string_view PlayerBoostTypeUtils::Name(PlayerBoostType type) {
  static constexpr std::array<std::string_view, Count> names{
      "MovementSpeed",     "ClearSpeed", "ClearRadius",      "CarryCapacity",
      "MoneyPickUpRadius", "TipsIncome", "MoneyStackIncome", "TotalIncome"};
  int value = ToInt(type);
  return value >= 1 && value <= Count ? names[static_cast<size_t>(value - 1)] : std::string_view("None");
}

}  // namespace game
