#pragma once

#include <string>
#include <vector>

#include "game/shelter/incidents/IncidentConfig.h"

namespace game {

/// The smelly hobo's route, smell and pace. The route names patrol points of the scene by
/// index, separated by ";"; remote values may change it.
class SmellyHoboIncidentConfig : public IncidentConfig {
 public:
  std::string openedPoints = "0;1;2;3;4;5";
  float smellyRadius = 2.5f;
  float smellySpeed = 3;

  /// The indices of `openedPoints` in order. A part that is empty, not a whole decimal number
  /// (spaces round it allowed) or negative is logged and left out; whether an index exists is
  /// the caller's to judge.
  std::vector<int> PointsIndexes() const;

  static void Describe(engine::Schema<SmellyHoboIncidentConfig>& config) {
    config.Base<IncidentConfig>()
        .Field("openedPoints", &SmellyHoboIncidentConfig::openedPoints)
        .Field("smellyRadius", &SmellyHoboIncidentConfig::smellyRadius)
        .Field("smellySpeed", &SmellyHoboIncidentConfig::smellySpeed);
  }
};

/// The trash can's pace and reach while a recruited hobo throws its contents around.
class TrashDropIncidentConfig : public IncidentWithActivatorsConfig {
 public:
  float dropDelay = 2.5f;
  float trashSmellRadius = 4;
  float trashDropRadius = 3;

  static void Describe(engine::Schema<TrashDropIncidentConfig>& config) {
    config.Base<IncidentWithActivatorsConfig>()
        .Field("dropDelay", &TrashDropIncidentConfig::dropDelay)
        .Field("trashSmellRadius", &TrashDropIncidentConfig::trashSmellRadius)
        .Field("trashDropRadius", &TrashDropIncidentConfig::trashDropRadius);
  }
};

}  // namespace game
