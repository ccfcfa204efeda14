#pragma once

#include <vector>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// The stage's settings: which celebrity comes next, whether a lost concert offers the missing
/// tickets, and how fast the reception sells during a concert.
class StageEventConfig : public BaseControllerConfig {
 public:
  std::vector<int> celebritySpawnOrder;
  /// Kept for the remote settings; the concert's length is set by its tickets.
  float EventDurationInSeconds = 60;
  bool ShowCapacityBoostWhenLose = true;
  int ReceptionistWorkSpeed = 1;

  static void Describe(engine::Schema<StageEventConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("celebritySpawnOrder", &StageEventConfig::celebritySpawnOrder)
        .Field("EventDurationInSeconds", &StageEventConfig::EventDurationInSeconds)
        .Field("ShowCapacityBoostWhenLose", &StageEventConfig::ShowCapacityBoostWhenLose)
        .Field("ReceptionistWorkSpeed", &StageEventConfig::ReceptionistWorkSpeed);
  }
};

/// A difficulty of the stage: per checkpoint, the tickets to sell and the reward as a multiple
/// of the money bag.
class StageDifficultyConfig : public BaseControllerConfig {
 public:
  std::vector<int> Goals;
  std::vector<float> Rewards{0.1f, 0.2f, 1.2f};

  static void Describe(engine::Schema<StageDifficultyConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("Goals", &StageDifficultyConfig::Goals)
        .Field("Rewards", &StageDifficultyConfig::Rewards);
  }
};

}  // namespace game
