#pragma once

#include "autoplay/OfferGoal.h"

namespace autoplay {

/// Takes a video offer: walks onto a pick-up that pays for a video (the money bag) and taps
/// the banner's video button.
class WatchVideoOffer : public OfferGoal {
 public:
  std::string_view Name() const override { return "watch a video for an offer"; }

 protected:
  engine::Button* Button(game::BannerController& banner) const override;
};

}  // namespace autoplay
