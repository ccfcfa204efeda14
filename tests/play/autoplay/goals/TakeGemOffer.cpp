/*
 * Names the banner's GetFreeButton as the button for this kind of offer.
 */
#include "autoplay/goals/TakeGemOffer.h"

#include "game/economy/offers/BannerController.h"

namespace autoplay {

engine::Button* TakeGemOffer::Button(game::BannerController& banner) const {
  return banner.GetFreeButton.Get();
}

}  // namespace autoplay
