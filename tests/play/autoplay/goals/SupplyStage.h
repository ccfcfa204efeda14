#pragma once

#include <string>

#include "autoplay/Goal.h"
#include "autoplay/Zones.h"

namespace engine {
class Object;
}

namespace autoplay {

/// Keeps the stage's ticket stack supplied: while the stack has room it fetches tickets from
/// the ticket desk and stands in the stage's ticket input until the carry is empty. A full stack
/// starts a concert; during one the fans buy the stack down and it is topped up again.
/// During a concert it is urgent (the fans wait); between concerts, made with `concertsOnly`
/// false, it readies the stage for its next turn once nothing more urgent is wanted.
class SupplyStage : public Goal {
 public:
  explicit SupplyStage(bool concertsOnly) : concertsOnly_(concertsOnly) {}
  std::string_view Name() const override { return trip_.leg ? "fetch tickets" : "supply the stage"; }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  bool Look(const Situation& now);
  bool concertsOnly_;
  ZoneTrip trip_;
  IdleLooks looks_;
};

}  // namespace autoplay
