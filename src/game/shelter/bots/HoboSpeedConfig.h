#pragma once

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// The base walking speed shared by the bots that use this asset, in world units per second.
class HoboSpeedConfig : public BaseControllerConfig {
 public:
  float speed = 3;

  static void Describe(engine::Schema<HoboSpeedConfig>& config) {
    config.Base<BaseControllerConfig>().Field("speed", &HoboSpeedConfig::speed);
  }
};

}  // namespace game
