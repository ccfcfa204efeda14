#pragma once

#include <memory>
#include <string>

#include "autoplay/Goal.h"
#include "autoplay/Zones.h"

namespace engine {
class Object;
}

namespace autoplay {

/// Plays the emergency room: while it runs and a patient lies waiting on a bed, it fetches the
/// medicine shown over that bed from the dispenser that holds it, and stands in the bed's
/// hand-over zone until the bed has taken it. Items of another kind in the carry go to whatever
/// takes them first (the bin for wrong medicine) by the delivery goal.
class TreatPatients : public Goal {
 public:
  std::string_view Name() const override {
    return trip_.leg ? "fetch a patient's medicine" : "hand over medicine";
  }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  bool Look(const Situation& now);
  ZoneTrip trip_;
  IdleLooks looks_;
};

}  // namespace autoplay
