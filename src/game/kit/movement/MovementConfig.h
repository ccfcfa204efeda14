#pragma once

#include <array>
#include <string_view>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// When a movement controller moves: on every physics step, or only when something calls it.
enum class moveType { Callable = 0, Repeatable = 1 };

constexpr auto EnumNames(moveType) { return std::array<std::string_view, 2>{"Callable", "Repeatable"}; }

/// How fast a walker goes and turns. One asset is shared by every controller that names it,
/// and what the game writes into it at run time (a saved speed, a bonus) lasts for the run.
class MovementConfig : public BaseControllerConfig {
 public:
  moveType MoveType = moveType::Callable;
  /// World units per second.
  float Speed = 0;
  /// Used only while a controller's bonus is switched on: an absolute speed for the transform
  /// walker, a fraction of `Speed` for the body walker.
  float BonusSpeed = 0;
  /// Turning factor of the body walker, per second.
  float RotateSpeed = 18;

  static void Describe(engine::Schema<MovementConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("MoveType", &MovementConfig::MoveType)
        .Field("Speed", &MovementConfig::Speed)
        .Field("BonusSpeed", &MovementConfig::BonusSpeed)
        .Field("RotateSpeed", &MovementConfig::RotateSpeed);
  }
};

}  // namespace game
