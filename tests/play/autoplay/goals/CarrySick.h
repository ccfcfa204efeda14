#pragma once

#include <string>

#include "autoplay/Goal.h"
#include "autoplay/WalkWatch.h"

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
    return toCar_ ? "take the sick to the car" : "pick up a sick hobo";
  }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  bool Look(const Situation& now);
  std::string target_;
  engine::Vec3 position_{0};
  engine::Object* zone_ = nullptr;
  bool toCar_ = false;
  int count_ = -1;
  double lastChange_ = 0;
  WalkWatch walk_;
  IdleLooks looks_;
};

}  // namespace autoplay
