/*
 * Forwards a scene's request to the ad service with the configured placement, or logs an error
 * when there is no service.
 */
#include "game/framework/ads/SceneInterstitialsProvider.h"

#include "game/framework/ads/AdsFeature.h"

namespace game {

void SceneInterstitialsProvider::ActivateInterstitial(std::string location) {
  if (_adsFeature == nullptr) {
    engine::Log::Error("[SceneInterstitialsProvider] No ad service for \"{}\"", location);
    return;
  }
  _adsFeature->ShowInterstitialIfUnlocked(interstitialID, location);
}

}  // namespace game
