#pragma once

#include "autoplay/Situation.h"

namespace autoplay {

/// Tells a walk that goes nowhere: the goal holds the stick, yet the player has not moved for
/// a while (a wall, an obstacle, a closed way). A walk taken up again after other goals, or
/// towards a new target, starts its patience anew.
class WalkWatch {
 public:
  /// Starts the patience anew, as for a new target.
  void Reset(const Situation& now);
  /// Called on each frame the goal walks; true once the player has stood still for `seconds`.
  bool Blocked(const Situation& now, double seconds);

 private:
  double lastWalked_ = -1;
  engine::Vec3 lastSeenAt_{0};
  double lastMoved_ = 0;
};

}  // namespace autoplay
