#pragma once

#include <vector>

#include "game/framework/core/BaseControllerConfig.h"
#include "game/shelter/incidents/IncidentConfig.h"

namespace game {

/// A difficulty of the pandemic: how many sick hobos come, the largest reward as a multiple of
/// the money bag, and each checkpoint's goal and reward in percent.
class PandemicDifficultyConfig : public BaseControllerConfig {
 public:
  int FinalGoal = 15;
  float RewardCoeff = 1.6f;
  std::vector<int> GoalsPercents{10, 50, 90};
  std::vector<int> RewardsPercents{19, 38, 90};

  static void Describe(engine::Schema<PandemicDifficultyConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("FinalGoal", &PandemicDifficultyConfig::FinalGoal)
        .Field("RewardCoeff", &PandemicDifficultyConfig::RewardCoeff)
        .Field("GoalsPercents", &PandemicDifficultyConfig::GoalsPercents)
        .Field("RewardsPercents", &PandemicDifficultyConfig::RewardsPercents);
  }
};

/// The pandemic's hint reward, as for every incident. Its length is the event's own
/// `IncidentTime`; `EventDurationInSeconds` is kept for the remote settings.
class PandemicEventConfig : public IncidentConfig {
 public:
  float EventDurationInSeconds = 60;

  static void Describe(engine::Schema<PandemicEventConfig>& config) {
    config.Base<IncidentConfig>().Field("EventDurationInSeconds",
                                        &PandemicEventConfig::EventDurationInSeconds);
  }
};

}  // namespace game
