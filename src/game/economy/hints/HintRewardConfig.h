#pragma once

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// How the hint reward popup counts down and what a watched video multiplies.
class HintRewardConfig : public BaseControllerConfig {
 public:
  /// Seconds of the countdown before the base reward is paid.
  float waitTime = 0.5f;
  /// Factor on the money-bag value for soft rewards taken from the reward values.
  float anchorMultiplier = 1;
  /// The video's multiple of a soft reward, and the divisor of a soft reward from the values.
  int softCurrencyMultiplayer = 5;
  /// The video's multiple of a hard-currency reward.
  int hardCurrencyMultiplayer = 2;

  static void Describe(engine::Schema<HintRewardConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("waitTime", &HintRewardConfig::waitTime)
        .Field("anchorMultiplier", &HintRewardConfig::anchorMultiplier)
        .Field("softCurrencyMultiplayer", &HintRewardConfig::softCurrencyMultiplayer)
        .Field("hardCurrencyMultiplayer", &HintRewardConfig::hardCurrencyMultiplayer);
  }
};

}  // namespace game
