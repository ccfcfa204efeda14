#pragma once

#include <array>
#include <string_view>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// What a station does after a use: stays open, closes after a number of uses, or closes
/// after every use (it is dirty until cleaned).
enum class OffTypeEnum { None = 0, After_N_Uses = 1, Auto = 2 };
constexpr auto EnumNames(OffTypeEnum) {
  return std::array<std::string_view, 3>{"None", "After_N_Uses", "Auto"};
}

/// The timing and close rule of one kind of station.
class EventPointConfig : public BaseControllerConfig {
 public:
  /// Seconds a hobo uses the station; -1: until the use is ended from outside.
  float TimeOfUse = 0;
  float AnimationTime = 2;
  OffTypeEnum PointCloseType = OffTypeEnum::Auto;
  int UsesToClose = 1;

  static void Describe(engine::Schema<EventPointConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("TimeOfUse", &EventPointConfig::TimeOfUse)
        .Field("AnimationTime", &EventPointConfig::AnimationTime)
        .Field("PointCloseType", &EventPointConfig::PointCloseType)
        .Field("UsesToClose", &EventPointConfig::UsesToClose);
  }
};

}  // namespace game
