#include "autoplay/goals/WalkToPad.h"

#include "autoplay/Pads.h"
#include "support/Steering.h"

namespace autoplay {

namespace {
constexpr double kBlockedSeconds = 2;
constexpr double kAvoidSeconds = 10;
}  // namespace

bool WalkToPad::Wanted(const Situation& now) {
  std::vector<Pad> pads = FindPads(now.world);
  const Pad* nearest = Nearest(now, pads);
  if (nearest == nullptr) return false;
  if (nearest->path != target_) {
    target_ = nearest->path;
    walk_.Reset(now);
  }
  position_ = nearest->position;
  return true;
}

void WalkToPad::Act(const Situation& now, Hands& hands) {
  hands.Stick(support::StickToward(now.world, now.PlayerAt(), position_, 0.2f));
  if (walk_.Blocked(now, kBlockedSeconds)) now.memory.avoidUntil[target_] = now.gameSeconds + kAvoidSeconds;
}

}  // namespace autoplay
