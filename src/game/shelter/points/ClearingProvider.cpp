/*
 * Carries a filled pad's clear type to the ClearingResult on whoever filled it, which requests an
 * interstitial for ClearType::Clear alone.
 */
#include "game/shelter/points/ClearingProvider.h"

#include "game/framework/ads/AdsFeature.h"

namespace game {

void ClearingProvider::OnCreated() {
  // An activator already assigned wins; the pad on the same object is only the fallback.
  if (activator.IsEmpty()) activator = object().GetComponent<DirectedProgressActivator>();
  if (DirectedProgressActivator* pad = activator.Get()) {
    pad->Action.AddListener(engine::Handle<engine::Thing>(this),
                            [this](engine::Transform* filler) { EndClearing(filler); });
  }
}

void ClearingProvider::EndClearing(engine::Transform* filler) {
  if (filler == nullptr) return;
  // A filler without a ClearingResult is ignored, so filling the pad then has no effect here.
  if (ClearingResult* result = filler->object().GetComponent<ClearingResult>()) result->EndClear(clearType);
}

void ClearingProvider::Describe(engine::Schema<ClearingProvider>& provider) {
  provider.Base<engine::Component>()
      .Field("clearType", &ClearingProvider::clearType)
      .Field("activator", &ClearingProvider::activator)
      .Operation("EndClearing", &ClearingProvider::EndClearing);
}

void ClearingResult::EndClear(ClearType clearType) {
  // Supply and None end here, as does a missing ads service.
  if (clearType != ClearType::Clear || _adsFeature == nullptr) return;
  _adsFeature->ShowInterstitialIfUnlocked(InterstitialParameterId::InterstitialOnClearRoomPoint, "");
}

void ClearingResult::Describe(engine::Schema<ClearingResult>& result) {
  result.Base<engine::Component>()
      .Service(&ClearingResult::_adsFeature)
      .Operation("EndClear", &ClearingResult::EndClear);
}

}  // namespace game
