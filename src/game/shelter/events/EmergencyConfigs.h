#pragma once

#include <vector>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// How long the emergency room's patients can wait for their medicine, in all.
class EmergencyEventConfig : public BaseControllerConfig {
 public:
  float EventDurationInSeconds = 60;

  static void Describe(engine::Schema<EmergencyEventConfig>& config) {
    config.Base<BaseControllerConfig>().Field("EventDurationInSeconds",
                                              &EmergencyEventConfig::EventDurationInSeconds);
  }
};

/// A difficulty of the emergency room: per checkpoint, the patients to heal and the reward
/// as a multiple of the money bag.
class EmergencyDifficultyConfig : public BaseControllerConfig {
 public:
  std::vector<int> Goals;
  std::vector<float> Rewards{0.2f, 0.4f, 1.4f};

  static void Describe(engine::Schema<EmergencyDifficultyConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("Goals", &EmergencyDifficultyConfig::Goals)
        .Field("Rewards", &EmergencyDifficultyConfig::Rewards);
  }
};

}  // namespace game
