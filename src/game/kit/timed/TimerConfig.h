#pragma once

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// How long a timed activator runs when it is started from its configuration.
class TimerConfig : public BaseControllerConfig {
 public:
  float Duration = 0;

  static void Describe(engine::Schema<TimerConfig>& config) {
    config.Base<BaseControllerConfig>().Field("Duration", &TimerConfig::Duration);
  }
};

}  // namespace game
