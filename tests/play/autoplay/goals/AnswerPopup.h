#pragma once

#include <string>
#include <vector>

#include "autoplay/Goal.h"

namespace autoplay {

/// Answers a window that holds the game until the player taps it: lets go of the stick and
/// taps the button that lets play go on.
class AnswerPopup : public Goal {
 public:
  /// The buttons it knows, by object path, first found first pressed.
  static inline const std::vector<std::string> kButtons{"AFK_Warning/Card/Continue"};

  std::string_view Name() const override { return "answer a popup"; }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  engine::Vec2 pixel_{0, 0};
};

}  // namespace autoplay
