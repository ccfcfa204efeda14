#pragma once

#include <map>
#include <string>

#include "autoplay/Goal.h"
#include "autoplay/WalkWatch.h"

namespace autoplay {

/// Walks to the nearest pad that can be filled now (an exit pad only once nothing is left to buy
/// in the shelter), or with `serving` only to the pads of the
/// shelter's service (reception pads with a hobo waiting, clearing pads of dirty stations), which
/// come before collecting money. When the way is blocked (the player has not moved for a
/// while) that pad is left alone for a time.
class WalkToPad : public Goal {
 public:
  /// Which pads it walks to: the nearest of all, those of the service, or the nearest buy pad
  /// that the money shown pays for.
  enum class Mode { Nearest, Serving, Buying };
  explicit WalkToPad(Mode mode = Mode::Nearest) : mode_(mode), serving_(mode == Mode::Serving) {}
  std::string_view Name() const override {
    return serving_                ? "serve the zones"
           : mode_ == Mode::Buying ? "walk to a pad to buy"
                                   : "walk to the nearest pad";
  }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  std::string target_;
  engine::Vec3 position_{0};
  WalkWatch walk_;
  Mode mode_;
  bool serving_;
  /// When each service pad was first seen waiting, by path.
  std::map<std::string, double> waitingSince_;
};

}  // namespace autoplay
