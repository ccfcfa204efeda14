/*
 * Times how long a walking player stays near one spot.
 */
#include "autoplay/WalkWatch.h"

#include <glm/geometric.hpp>

namespace autoplay {

namespace {
constexpr double kResumeSeconds = 0.1;
constexpr float kMoved = 0.2f;
}  // namespace

void WalkWatch::Reset(const Situation& now) {
  lastSeenAt_ = now.PlayerAt();
  lastMoved_ = now.gameSeconds;
}

bool WalkWatch::Blocked(const Situation& now, double seconds) {
  bool resumed = now.gameSeconds - lastWalked_ > kResumeSeconds;
  lastWalked_ = now.gameSeconds;
  // The distance is measured from the spot of the last reset, so slow steps add up until they pass
  // 0.2.
  if (resumed || glm::distance(now.PlayerAt(), lastSeenAt_) > kMoved) {
    Reset(now);
    return false;
  }
  return now.gameSeconds - lastMoved_ > seconds;
}

}  // namespace autoplay
