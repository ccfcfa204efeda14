/*
 * Keeps a placement and a default location as scene data and publishes one operation name in two
 * forms, so an event can pass its own location or fall back on the default. Both forms end in the
 * same request to the ad service.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/ads/InterstitialParameterId.h"

namespace game {

/// Lets a scene ask for an interstitial at a placement of its choosing, from its event lists.
class SceneInterstitialsProvider : public engine::Component {
 public:
  // Unless scene data sets it, this is the overall switch rather than a particular place.
  InterstitialParameterId interstitialID = InterstitialParameterId::InterstitialEnabled;
  std::string defaultLocation;
  AdsFeature* _adsFeature = nullptr;

  static void Describe(engine::Schema<SceneInterstitialsProvider>& provider) {
    provider.Base<engine::Component>()
        .Field("interstitialID", &SceneInterstitialsProvider::interstitialID)
        .Field("defaultLocation", &SceneInterstitialsProvider::defaultLocation)
        .Service(&SceneInterstitialsProvider::_adsFeature);
    // Each cast picks one overload, since the bare member name would be ambiguous.
    provider
        .Operation("ActivateInterstitial", static_cast<void (SceneInterstitialsProvider::*)(std::string)>(
                                               &SceneInterstitialsProvider::ActivateInterstitial))
        .Operation("ActivateInterstitial", static_cast<void (SceneInterstitialsProvider::*)()>(
                                               &SceneInterstitialsProvider::ActivateInterstitial));
  }

  void ActivateInterstitial(std::string location);
  void ActivateInterstitial() { ActivateInterstitial(defaultLocation); }
};

}  // namespace game
