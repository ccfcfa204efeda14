#pragma once

#include <array>
#include <string_view>

namespace game {

/// The permanent boosts the player buys. The numbers are stored; the names form save keys.
enum class PlayerBoostType {
  MovementSpeed = 1,
  ClearSpeed = 2,
  ClearRadius = 3,
  CarryCapacity = 4,
  MoneyPickUpRadius = 5,
  TipsIncome = 6,
  MoneyStackIncome = 7,
  TotalIncome = 8,
};

/// Conversions between boost types and numbers. `FromInt` counts positions from 0 while
/// `ToInt` gives the stored value, so the two are not inverse: data depends on both.
struct PlayerBoostTypeUtils {
  static constexpr int Count = 8;
  static constexpr std::array<PlayerBoostType, Count> All{
      PlayerBoostType::MovementSpeed,    PlayerBoostType::ClearSpeed,        PlayerBoostType::ClearRadius,
      PlayerBoostType::CarryCapacity,    PlayerBoostType::MoneyPickUpRadius, PlayerBoostType::TipsIncome,
      PlayerBoostType::MoneyStackIncome, PlayerBoostType::TotalIncome};

  /// The member at `index` in declaration order; throws std::out_of_range outside 0..7.
  static PlayerBoostType FromInt(int index);
  static int ToInt(PlayerBoostType type) { return static_cast<int>(type); }
  static std::string_view Name(PlayerBoostType type);
};

}  // namespace game
