#pragma once

#include <string>

#include "autoplay/Goal.h"
#include "autoplay/WalkWatch.h"

namespace autoplay {

/// Walks to the nearest pad that can be filled now. When the way is blocked (the player has
/// not moved for a while) that pad is left alone for a time.
class WalkToPad : public Goal {
 public:
  std::string_view Name() const override { return "walk to the nearest pad"; }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  std::string target_;
  engine::Vec3 position_{0};
  WalkWatch walk_;
};

}  // namespace autoplay
