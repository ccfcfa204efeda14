/*
 * Hides the banner's root object at start and describes the component: the shared view pieces
 * first, then the appear animation.
 */
#include "game/economy/offers/BannerController.h"

namespace game {

void BannerController::OnStart() {
  if (engine::Object* root = RV_BannerUI.Get()) root->SetActive(false);
}

void BannerController::Describe(engine::Schema<BannerController>& banner) {
  banner.Base<BaseController<BaseControllerConfig>>();
  DescribeView(banner).Field("AppearAnimation", &BannerController::AppearAnimation);
}

}  // namespace game
