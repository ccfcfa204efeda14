#pragma once

#include "autoplay/Goal.h"

namespace autoplay {

/// Answers the offer a timed event puts on the banner when it ends short of its goal (more
/// time, more tickets) or after it (a bigger carry): the event waits for the answer, and so
/// would the next one. With offers taken it taps the video button, as a player who takes
/// offers would, else the close button. Nothing to walk to: the banner comes up by itself.
class AnswerEventOffer : public Goal {
 public:
  explicit AnswerEventOffer(bool take) : take_(take) {}
  std::string_view Name() const override { return "answer an event's offer"; }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  bool Look(const Situation& now);
  bool take_;
  IdleLooks looks_{0.25};
  /// The banner scales in before its buttons sit where they are drawn.
  static constexpr double kSettleSeconds = 0.6;
  static constexpr double kBetweenTaps = 1;
  double upSince_ = -1;
  double tappedAt_ = -1e9;
  engine::Vec2 pixel_{0, 0};
};

}  // namespace autoplay
