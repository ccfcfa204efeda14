/*
 * Has the runtime UI generate the banner and keeps a handle to it; without that service Banner
 * stays empty, though IsInitialized is still set.
 */
#include "game/economy/offers/BannerFeature.h"

#include "engine/content/Assets.h"
#include "engine/scene/Services.h"
#include "game/framework/popups/RuntimeUIFeature.h"

namespace game {

void BannerFeature::Initialize() {
  if (_runtimeUIFeature != nullptr)
    Banner = _runtimeUIFeature->GenerateUIElement(BannerPath, UI_Priority::High);
  IsInitialized = true;
}

void BannerFeature::Describe(engine::Schema<BannerFeature>& feature) {
  feature.Base<BaseFeature<>>().Service(&BannerFeature::_runtimeUIFeature);
}

}  // namespace game
