#include "autoplay/goals/WalkToPad.h"

#include "autoplay/Pads.h"

#include "autoplay/Autoplayer.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <map>
#include "autoplay/Route.h"

namespace autoplay {

namespace {
constexpr double kBlockedSeconds = 2;
constexpr double kAvoidSeconds = 10;
}  // namespace

bool WalkToPad::Wanted(const Situation& now) {
  std::vector<Pad> pads = PadsOf(now);
  const Pad* nearest = nullptr;
  if (serving_) {
    // The service goes to the pad that has waited longest (a dirty station, a hobo at a
    // reception), so that a busy pad near the player does not keep it from the others.
    std::erase_if(pads, [](const Pad& pad) { return !pad.serves; });
    std::map<std::string, double> seen;
    for (const Pad& pad : pads) {
      auto found = waitingSince_.find(pad.path);
      seen[pad.path] = found != waitingSince_.end() ? found->second : now.gameSeconds;
    }
    waitingSince_ = std::move(seen);
    for (const Pad& pad : pads) {
      if (now.memory.Avoids(pad.path, now.gameSeconds)) continue;
      if (nearest == nullptr || waitingSince_[pad.path] < waitingSince_[nearest->path]) nearest = &pad;
    }
  } else if (mode_ == Mode::Buying) {
    nearest = AffordablePad(now, pads, ShownMoney(now.world));
    // With all bought here, on to a shelter not yet complete, else home.
    bool buying = std::any_of(pads.begin(), pads.end(), [](const Pad& pad) { return pad.buys; });
    std::string here = now.world.activeScene().name();
    auto done = now.memory.complete.find(here);
    bool leave = done != now.memory.complete.end() &&
                 (here == now.memory.home || now.gameSeconds - done->second >= now.memory.lingerSeconds) &&
                 (now.memory.complete.size() < 2 || (!now.memory.home.empty() && here != now.memory.home));
    if (nearest == nullptr && !buying && leave) {
      std::erase_if(pads, [](const Pad& pad) { return !pad.path.starts_with("Exit "); });
      nearest = Nearest(now, pads);
    }
  } else {
    // A player leaves a shelter once there is nothing left to buy in it.
    bool buying = std::any_of(pads.begin(), pads.end(), [](const Pad& pad) { return pad.buys; });
    if (buying) std::erase_if(pads, [](const Pad& pad) { return pad.path.starts_with("Exit "); });
    nearest = Nearest(now, pads);
  }
  if (nearest == nullptr) return false;
  if (nearest->path != target_) {
    target_ = nearest->path;
    walk_.Reset(now);
  }
  position_ = nearest->position;
  return true;
}

void WalkToPad::Act(const Situation& now, Hands& hands) {
  hands.Stick(StickOnRoute(now.world, now.PlayerAt(), position_, 0.2f));
  if (walk_.Blocked(now, kBlockedSeconds)) now.memory.avoidUntil[target_] = now.gameSeconds + kAvoidSeconds;
}

}  // namespace autoplay
