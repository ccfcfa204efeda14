#pragma once

#include <array>
#include <string_view>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// The curve of a camera change: a cut, or the brain's smooth ease in and out.
enum class CameraBlendStyle { Cut = 0, EaseInOut = 1 };

constexpr auto EnumNames(CameraBlendStyle) { return std::array<std::string_view, 2>{"Cut", "EaseInOut"}; }

/// How the camera director blends between its cameras.
class CameraConfig : public BaseControllerConfig {
 public:
  CameraBlendStyle cameraEasing = CameraBlendStyle::EaseInOut;
  /// Blends last 1 / CameraMoveSpeed seconds.
  float CameraMoveSpeed = 1.54f;

  static void Describe(engine::Schema<CameraConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("cameraEasing", &CameraConfig::cameraEasing)
        .Field("CameraMoveSpeed", &CameraConfig::CameraMoveSpeed);
  }
};

}  // namespace game
