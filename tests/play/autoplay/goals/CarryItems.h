#pragma once

#include <string>

#include "autoplay/Goal.h"
#include "autoplay/WalkWatch.h"

namespace autoplay {

/// Carries items from a stack to where they are wanted: with an empty carry it walks into the
/// pick-up zone of a stack that holds a load and stands there while the carry fills; with a
/// load it walks into the zone of the nearest getter that takes that kind and stands there
/// until the carry is empty. After each delivery it leaves the stacks alone for a while, so
/// that the purchases go on between the runs. A load that no getter or machine asks for goes
/// into a bin. Made `forTheRecycler`, it fetches only for the recycle room (rubbish into the
/// recycler, boxes out of it to whatever takes them), which a busy shelter's service would
/// otherwise never leave time for, and delivers only the loads it fetched.
class CarryItems : public Goal {
 public:
  explicit CarryItems(bool forTheRecycler = false) : forTheRecycler_(forTheRecycler) {}
  std::string_view Name() const override {
    return fetching_ ? "fetch items from a stack" : "deliver carried items";
  }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  bool forTheRecycler_;
  /// This goal filled the carry that it now holds.
  bool loaded_ = false;
  std::string target_;
  engine::Object* zone_ = nullptr;
  bool fetching_ = true;
  int count_ = -1;
  int carried_ = 0;
  double lastChange_ = 0;
  double lastActed_ = -1;
  WalkWatch walk_;
  double restUntil_ = 0;
};

}  // namespace autoplay
