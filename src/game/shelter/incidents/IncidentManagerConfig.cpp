#include "game/shelter/incidents/IncidentManagerConfig.h"

namespace game {

std::vector<std::string> IncidentManagerConfig::GetIncidents() const {
  std::vector<std::string> names;
  size_t start = 0;
  while (true) {
    size_t end = Incidents.find(';', start);
    names.push_back(Incidents.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return names;
}

}  // namespace game
