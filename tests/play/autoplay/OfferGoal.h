#pragma once

#include <string>

#include "autoplay/Goal.h"
#include "autoplay/WalkWatch.h"

namespace engine {
class Button;
}

namespace game {
class BannerController;
}

namespace autoplay {

/// Takes one kind of offer from the pick-ups of a shelter (a bag of money, a chest of gems):
/// walks onto the nearest shown pick-up, waits for the offer banner and taps the button of
/// its kind. A pick-up whose banner shows no such button offers another kind, which it
/// leaves to the goal for that kind.
class OfferGoal : public Goal {
 public:
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 protected:
  /// The banner button of this goal's kind.
  virtual engine::Button* Button(game::BannerController& banner) const = 0;

 private:
  std::string Mine(const std::string& path) const { return std::string(Name()) + ": " + path; }

  std::string target_;
  engine::Vec3 position_{0};
  engine::Vec2 button_{0, 0};
  bool bannerUp_ = false;
  bool otherKind_ = false;
  double bannerSince_ = -1;
  double standingSince_ = -1;
  double tappedAt_ = -1;
  WalkWatch walk_;
};

}  // namespace autoplay
