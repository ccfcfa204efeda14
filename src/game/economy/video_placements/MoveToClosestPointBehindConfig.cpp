/*
 * Turns the `openedPoints` text into numbers and maps each setting to the name content uses for
 * it. The text is parsed afresh on every call, so a changed string counts from the next call on.
 */
#include "game/economy/video_placements/MoveToClosestPointBehindConfig.h"

#include <charconv>
#include <string_view>

#include "engine/core/Log.h"

namespace game {

std::vector<int> MoveToClosestPointBehindConfig::PointsIndexes() const {
  std::vector<int> indexes;
  std::string_view rest = openedPoints;
  const std::string_view separator = Separator;
  // The last part has no separator after it, so the end is tested after parsing. "0;x;12" gives 0
  // and 12 with one warning; duplicates are kept.
  while (true) {
    size_t end = rest.find(separator);
    std::string_view part = rest.substr(0, end);
    int value = 0;
    auto [next, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character it can't use, so "3a" must be caught by comparing
    // `next` with the end. A number too large for int sets `error`.
    if (error == std::errc() && next == part.data() + part.size() && !part.empty()) {
      indexes.push_back(value);
    } else {
      engine::Log::Warning("PointsIndexes: \"{}\" is not a point index. Skipping.", part);
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + separator.size());
  }
  return indexes;
}

void MoveToClosestPointBehindConfig::Describe(engine::Schema<MoveToClosestPointBehindConfig>& config) {
  config.Base<BaseControllerConfig>()
      .Field("postponeShowTime", &MoveToClosestPointBehindConfig::postponeShowTime)
      .Field("distanceToShow", &MoveToClosestPointBehindConfig::distanceToShow)
      .Field("openedPoints", &MoveToClosestPointBehindConfig::openedPoints)
      .Field("filterPoints", &MoveToClosestPointBehindConfig::filterPoints)
      .Field("IsUnlockableByRoom", &MoveToClosestPointBehindConfig::IsUnlockableByRoom)
      .Field("UnlockableRoomName", &MoveToClosestPointBehindConfig::UnlockableRoomName);
}

}  // namespace game
