#pragma once

#include <string>
#include <vector>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// The parts of a ";"-separated list in order, empty ones included ("a;;b" has three).
std::vector<std::string> SplitAtSemicolons(const std::string& text);

/// The scheduler's rhythm and the incident kinds a shelter allows. Remote values may change
/// every field.
class IncidentManagerConfig : public BaseControllerConfig {
 public:
  /// Seconds from the start of a cycle to the attempt at a timed event.
  float EventInterval = 600;
  /// Seconds from the start of a cycle to its one incident.
  float IncidentDelay = 300;
  /// Class names of the allowed incidents, separated by ";".
  std::string Incidents =
      "TrashCanDropIncident;SmellyHoboIncident;RoomAnarchyIncident;QueueIncident;FoodFightIncident";

  /// The allowed class names in order; empty parts stay, as names that match no incident.
  std::vector<std::string> GetIncidents() const;

  static void Describe(engine::Schema<IncidentManagerConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("EventInterval", &IncidentManagerConfig::EventInterval)
        .Field("IncidentDelay", &IncidentManagerConfig::IncidentDelay)
        .Field("Incidents", &IncidentManagerConfig::Incidents);
  }
};

}  // namespace game
