#pragma once

#include <string>

#include "autoplay/Goal.h"
#include "autoplay/Zones.h"

namespace engine {
class Object;
}

namespace autoplay {

/// Plays the pandemic: while it runs, it walks into the nearest sick hobo to pick it up, while
/// the carry has room, and takes those it carries to the car when it is full or none is left to
/// pick up.
class CarrySick : public Goal {
 public:
  std::string_view Name() const override {
    return trip_.leg ? "take the sick to the car" : "pick up a sick hobo";
  }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  bool Look(const Situation& now);
  engine::Vec3 position_{0};
  ZoneTrip trip_;
  IdleLooks looks_;
};

}  // namespace autoplay
