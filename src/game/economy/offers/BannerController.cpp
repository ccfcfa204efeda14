#include "game/economy/offers/BannerController.h"

namespace game {

void BannerController::OnStart() {
  if (engine::Object* root = RV_BannerUI.Get()) root->SetActive(false);
}

void BannerController::Describe(engine::Schema<BannerController>& banner) {
  banner.Base<BaseController<BaseControllerConfig>>()
      .Field("RV_BannerUI", &BannerController::RV_BannerUI)
      .Field("TimerRedLine", &BannerController::TimerRedLine)
      .Field("DefaultButtonGroup", &BannerController::DefaultButtonGroup)
      .Field("Icon", &BannerController::Icon)
      .Field("HeaderText", &BannerController::HeaderText)
      .Field("TimerText", &BannerController::TimerText)
      .Field("SpreeTimerText", &BannerController::SpreeTimerText)
      .Field("DescriptionText", &BannerController::DescriptionText)
      .Field("AdditionalDescriptionText", &BannerController::AdditionalDescriptionText)
      .Field("CyrrencyCostText", &BannerController::CyrrencyCostText)
      .Field("BuyButton", &BannerController::BuyButton)
      .Field("PlayRVButton", &BannerController::PlayRVButton)
      .Field("CloseButton", &BannerController::CloseButton)
      .Field("GetFreeButton", &BannerController::GetFreeButton)
      .Field("BuyButtonSprite", &BannerController::BuyButtonSprite)
      .Field("AppearAnimation", &BannerController::AppearAnimation);
}

}  // namespace game
