#include "game/shelter/incidents/HoboIncidentConfigs.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/shelter/incidents/IncidentManagerConfig.h"

namespace game {

std::vector<int> SmellyHoboIncidentConfig::PointsIndexes() const {
  std::vector<int> indexes;
  for (const std::string& part : SplitAtSemicolons(openedPoints)) {
    int value = -1;
    const char* end = part.data() + part.size();
    auto [stop, error] = std::from_chars(part.data(), end, value);
    if (part.empty() || error != std::errc() || stop != end || value < 0) {
      engine::Log::Warning(
          "[SmellyHoboIncidentConfig] openedPoints \"{}\": \"{}\" is no point index; skipped", openedPoints,
          part);
      continue;
    }
    indexes.push_back(value);
  }
  return indexes;
}

}  // namespace game
