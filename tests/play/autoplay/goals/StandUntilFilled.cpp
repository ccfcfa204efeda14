/*
 * Wanted picks the pad underfoot and notes when its count last changed; Act stands still and
 * measures its patience from that time.
 */
#include "autoplay/goals/StandUntilFilled.h"

#include "autoplay/Pads.h"

namespace autoplay {

namespace {
constexpr double kPatienceSeconds = 3;
constexpr double kAvoidSeconds = 20;
}  // namespace

bool StandUntilFilled::Wanted(const Situation& now) {
  for (const Pad& pad : PadsOf(now)) {
    if (!StandsOn(now, pad) || now.memory.Avoids(pad.path, now.gameSeconds)) continue;
    // Another pad or a changed count restarts the patience.
    if (pad.path != pad_ || pad.count != count_) {
      pad_ = pad.path;
      count_ = pad.count;
      lastProgress_ = now.gameSeconds;
    }
    return true;
  }
  // Forgetting the pad makes a later return to it start with full patience.
  pad_.clear();
  return false;
}

void StandUntilFilled::Act(const Situation& now, Hands& hands) {
  hands.Stick({0, 0});
  if (now.gameSeconds - lastProgress_ > kPatienceSeconds)
    now.memory.avoidUntil[pad_] = now.gameSeconds + kAvoidSeconds;
}

}  // namespace autoplay
