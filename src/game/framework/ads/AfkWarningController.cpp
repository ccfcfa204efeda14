/*
 * Both buttons take the same path: the warning is switched off and the idle state ended first,
 * then the click is logged, and last an interstitial is requested for the idle placement. Each
 * service may be null, and its step is then skipped.
 */
#include "game/framework/ads/AfkWarningController.h"

#include "game/framework/ads/AdsFeature.h"
#include "game/framework/ads/AfkFeature.h"
#include "game/framework/ads/IPopupActionAnalytics.h"

namespace game {

void AfkWarningController::OnStart() {
  engine::Handle<engine::Thing> self(this);
  for (auto* button : {&zoneButton, &mainButton}) {
    if (engine::Button* bound = button->Get())
      bound->onClick.AddListener(self, [this] { OnButtonClicked(); });
  }
}

void AfkWarningController::Dismiss() {
  object().SetActive(false);
  if (_afkFeature != nullptr) _afkFeature->DeactivateAfk();
}

void AfkWarningController::OnButtonClicked() {
  Dismiss();
  if (_analyticsFeature != nullptr)
    _analyticsFeature->LogPopupAction("AFK Warning", "AFK Warning clicked ", "Main_UI", "-");
  if (_adsFeature == nullptr) return;
  // The callback looks the warning up through this handle when it runs, so a warning destroyed in
  // the meantime is skipped.
  engine::Handle<AfkWarningController> self(this);
  _adsFeature->ShowInterstitialIfUnlocked(InterstitialParameterId::InterstitialOnPlayerIdle, "AFK warning",
                                          [self] {
                                            if (AfkWarningController* warning = self.Get())
                                              warning->Dismiss();
                                          });
}

}  // namespace game
