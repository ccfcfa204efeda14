#pragma once

#include <string>

#include "autoplay/Goal.h"
#include "autoplay/WalkWatch.h"

namespace autoplay {

/// Puts right what has gone wrong in the shelter, as the hint and the guide arrow ask: while an
/// incident runs it walks to the nearest of its pads and stands there until it fills (a fire's
/// extinguisher, the pad of a taken bedroom, a brawling group's taser pad, the pad of a stunned
/// hobo, also once the incident is over), walks into a smelly hobo to pick it up, first
/// emptying arms full of something else into a bin (carrying it to the showers is a delivery),
/// and walks over thrown trash until it is swept away. With none of these to be seen it
/// follows the arrow.
class ResolveIncident : public Goal {
 public:
  std::string_view Name() const override { return "put an incident right"; }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  bool Look(const Situation& now);
  std::string target_;
  engine::Vec3 position_{0};
  bool standing_ = false;
  WalkWatch walk_;
  IdleLooks looks_;
};

}  // namespace autoplay
