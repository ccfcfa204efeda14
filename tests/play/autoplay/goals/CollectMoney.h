#pragma once

#include <string>
#include <vector>

#include "autoplay/Goal.h"

namespace autoplay {

/// Collects money from a money stack: walks to the nearest one and stands by it for a moment,
/// then leaves it for a while so that the money can build up again.
class CollectMoney : public Goal {
 public:
  /// The components that mark a money stack, by type name.
  static inline const std::vector<std::string> kStackKinds{"MoneyStack"};

  std::string_view Name() const override { return "collect money from a money stack"; }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  std::string target_;
  engine::Vec3 position_{0};
  double arrived_ = -1;
};

}  // namespace autoplay
