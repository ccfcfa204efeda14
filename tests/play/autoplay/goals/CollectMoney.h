#pragma once

#include <string>
#include <vector>

#include "autoplay/Goal.h"

namespace autoplay {

/// Collects money from a money stack: walks to the nearest one and stands by it for a moment,
/// then leaves it for a while so that the money can build up again. With `saving` it does so
/// only when what the stacks owe would pay for an open buy pad that the money in hand does not,
/// and goes to the stack that owes the most: that comes before the service, which would
/// otherwise keep the player from the money for good.
class CollectMoney : public Goal {
 public:
  explicit CollectMoney(bool saving = false) : saving_(saving) {}
  /// The components that mark a money stack, by type name.
  static inline const std::vector<std::string> kStackKinds{"MoneyStack"};

  std::string_view Name() const override {
    return saving_ ? "collect money to buy a pad" : "collect money from a money stack";
  }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  std::string target_;
  engine::Vec3 position_{0};
  double arrived_ = -1;
  /// When the walk to the current stack began: a stack not reached in a while is left for one
  /// that can be.
  double setOut_ = -1;
  bool saving_;
};

}  // namespace autoplay
