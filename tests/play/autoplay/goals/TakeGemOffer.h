#pragma once

#include "autoplay/OfferGoal.h"

namespace autoplay {

/// Takes a gem offer: walks onto a pick-up that gives gems (the gem chest) and taps the
/// banner's button that takes it free.
class TakeGemOffer : public OfferGoal {
 public:
  std::string_view Name() const override { return "take a gem offer"; }

 protected:
  engine::Button* Button(game::BannerController& banner) const override;
};

}  // namespace autoplay
