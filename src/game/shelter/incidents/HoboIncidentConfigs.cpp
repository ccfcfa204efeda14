/*
 * Reads the smelly hobo's patrol route from its text form into point indices, keeping the order
 * and any repeats, and logging each part it drops.
 */
#include "game/shelter/incidents/HoboIncidentConfigs.h"

#include <charconv>
#include <string_view>

#include "engine/core/Log.h"
#include "game/shelter/incidents/IncidentManagerConfig.h"

namespace game {

std::vector<int> SmellyHoboIncidentConfig::PointsIndexes() const {
  std::vector<int> indexes;
  for (const std::string& part : SplitAtSemicolons(openedPoints)) {
    // Spaces round a number are allowed, as remote values are typed by hand.
    size_t first = part.find_first_not_of(" \t");
    size_t last = part.find_last_not_of(" \t");
    std::string_view digits = first == std::string::npos
                                  ? std::string_view()
                                  : std::string_view(part).substr(first, last - first + 1);
    int value = -1;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, value);
    // `from_chars` reports success once it has read leading digits, so "3x" gives 3 and only `stop
    // != end` rejects it. " 2 " was trimmed to "2" and passes. Without digits, `value` keeps its
    // -1.
    if (digits.empty() || error != std::errc() || stop != end || value < 0) {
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
