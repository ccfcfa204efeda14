#pragma once

#include <string>
#include <vector>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// Settings of a mover that places a pick-up behind the player: how long after choosing a
/// point it shows there, how far from the player a point must be, which of its points are in
/// use (remotely overridable) and which bought pad unlocks it.
class MoveToClosestPointBehindConfig : public BaseControllerConfig {
 public:
  static constexpr const char* Separator = ";";

  float postponeShowTime = 1;
  float distanceToShow = 7;
  std::string openedPoints = "0;1;2;3;4;5;6;7;8;9";
  bool filterPoints = false;
  bool IsUnlockableByRoom = false;
  std::string UnlockableRoomName;

  /// The indexes listed in `openedPoints`, in order. A part that is not a decimal integer
  /// (an empty one included) is skipped with a warning, since the list comes from outside.
  std::vector<int> PointsIndexes() const;

  static void Describe(engine::Schema<MoveToClosestPointBehindConfig>& config);
};

}  // namespace game
