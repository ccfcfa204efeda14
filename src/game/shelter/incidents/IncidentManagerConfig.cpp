/*
 * Splits semicolon-separated lists, for the scheduler's allowed incidents and for other
 * configurations.
 */
#include "game/shelter/incidents/IncidentManagerConfig.h"

namespace game {

std::vector<std::string> SplitAtSemicolons(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(';', start);
    // For "a;" `start` reaches 2, the text's length, where `substr` is still valid and yields the
    // last, empty part.
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

std::vector<std::string> IncidentManagerConfig::GetIncidents() const { return SplitAtSemicolons(Incidents); }

}  // namespace game
