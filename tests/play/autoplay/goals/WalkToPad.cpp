#include "autoplay/goals/WalkToPad.h"

#include <glm/geometric.hpp>

#include "autoplay/Pads.h"
#include "support/Steering.h"

namespace autoplay {

namespace {
constexpr double kBlockedSeconds = 2;
constexpr double kAvoidSeconds = 10;
constexpr double kResumeSeconds = 0.1;
}  // namespace

bool WalkToPad::Wanted(const Situation& now) {
  std::vector<Pad> pads = FindPads(now.world);
  const Pad* nearest = Nearest(now, pads);
  if (nearest == nullptr) return false;
  if (nearest->path != target_) {
    target_ = nearest->path;
    lastSeenAt_ = now.PlayerAt();
    lastMoved_ = now.gameSeconds;
  }
  position_ = nearest->position;
  return true;
}

void WalkToPad::Act(const Situation& now, Hands& hands) {
  hands.Stick(support::StickToward(now.world, now.PlayerAt(), position_, 0.2f));
  // A walk taken up again after other goals starts its patience anew.
  bool resumed = now.gameSeconds - lastActed_ > kResumeSeconds;
  lastActed_ = now.gameSeconds;
  if (resumed || glm::distance(now.PlayerAt(), lastSeenAt_) > 0.2f) {
    lastSeenAt_ = now.PlayerAt();
    lastMoved_ = now.gameSeconds;
  } else if (now.gameSeconds - lastMoved_ > kBlockedSeconds) {
    now.memory.avoidUntil[target_] = now.gameSeconds + kAvoidSeconds;
  }
}

}  // namespace autoplay
