#pragma once

#include "engine/ui/Button.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/ads/AfkFeature.h"
#include "game/framework/ads/IPopupActionAnalytics.h"
#include "game/framework/core/BaseController.h"

namespace game {

/// The idle warning's buttons: either dismisses the warning, restarts game time, reports the
/// dismissal and may be followed by an interstitial, after which time restarts once more.
class AfkWarningController : public BaseController<BaseControllerConfig> {
 public:
  engine::Handle<engine::Button> zoneButton;
  engine::Handle<engine::Button> mainButton;

  AfkFeature* _afkFeature = nullptr;
  AdsFeature* _adsFeature = nullptr;
  IPopupActionAnalytics* _analyticsFeature = nullptr;

  static void Describe(engine::Schema<AfkWarningController>& controller) {
    controller.Base<BaseController<BaseControllerConfig>>()
        .Field("zoneButton", &AfkWarningController::zoneButton)
        .Field("mainButton", &AfkWarningController::mainButton)
        .Service(&AfkWarningController::_afkFeature)
        .Service(&AfkWarningController::_adsFeature)
        .Service(&AfkWarningController::_analyticsFeature);
    controller.Operation("OnButtonClicked", &AfkWarningController::OnButtonClicked);
  }

  void OnStart() override;
  void OnButtonClicked();

 private:
  void Dismiss();
};

}  // namespace game
