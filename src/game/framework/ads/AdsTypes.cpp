/*
 * Hands the registry the ad settings and components in two chains; the ad and idle features
 * themselves are not among them.
 */
#include "game/framework/ads/AdsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/framework/ads/AdsFeatureConfig.h"
#include "game/framework/ads/AfkWarningController.h"
#include "game/framework/ads/InterstitialParameters.h"
#include "game/framework/ads/SceneInterstitialsProvider.h"

namespace game {

void RegisterAdsTypes(engine::TypeRegistry& types) {
  types.Add<InterstitialParameters>().Add<AdsFeatureConfig>();
  types.Add<AfkWarningController>().Add<SceneInterstitialsProvider>();
}

}  // namespace game
