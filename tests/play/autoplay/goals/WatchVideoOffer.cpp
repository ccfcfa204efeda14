/*
 * Hands OfferGoal the banner's PlayRVButton as the button that accepts this offer.
 */
#include "autoplay/goals/WatchVideoOffer.h"

#include "game/economy/offers/BannerController.h"

namespace autoplay {

engine::Button* WatchVideoOffer::Button(game::BannerController& banner) const {
  return banner.PlayRVButton.Get();
}

}  // namespace autoplay
