#include "game/framework/ads/AdsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ads/AdsFeatureConfig.h"
#include "game/framework/ads/AfkWarningController.h"
#include "game/framework/ads/InterstitialParameters.h"
#include "game/framework/ads/SceneInterstitialsProvider.h"

namespace game {

void RegisterAdsTypes(engine::TypeRegistry& types) {
  // The interface elements the idle warning is built from.
  types.Add<engine::RectTransform>().Add<engine::ImageView>().Add<engine::Label>().Add<engine::Button>();
  types.Add<engine::Canvas>().Add<engine::CanvasGroup>();
  types.Add<InterstitialParameters>().Add<AdsFeatureConfig>();
  types.Add<AfkWarningController>().Add<SceneInterstitialsProvider>();
}

}  // namespace game
