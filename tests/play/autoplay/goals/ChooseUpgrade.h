#pragma once

#include <string>
#include <vector>

#include "autoplay/Goal.h"

namespace autoplay {

/// Takes a room upgrade when its chooser is open: lets go of the stick and taps the button of
/// one of the two free cards, the first and the second in turn, so that a long run sees both.
class ChooseUpgrade : public Goal {
 public:
  /// The take buttons of the free cards, by object path.
  static inline const std::vector<std::string> kButtons{"UpgradeChooser/Panel/Cards/Card 1/Take",
                                                        "UpgradeChooser/Panel/Cards/Card 2/Take"};

  std::string_view Name() const override { return "choose an upgrade"; }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  int chosen_ = 0;
  engine::Vec2 pixel_{0, 0};
};

}  // namespace autoplay
