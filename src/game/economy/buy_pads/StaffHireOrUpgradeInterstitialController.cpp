/*
 * Asks the ads service for an interstitial when the buy pad on the same object is activated.
 * Creation subscribes one handler to the pad's onActivate signal, chosen by Type, and that handler
 * passes its placement and a location name to the service. Without a pad nothing is subscribed.
 */
#include "game/economy/buy_pads/StaffHireOrUpgradeInterstitialController.h"

#include "game/economy/buy_pads/BuyController.h"
#include "game/framework/ads/AdsFeature.h"

namespace game {

// Type is read only here, so changing it later does not switch the handler already subscribed.
void StaffHireOrUpgradeInterstitialController::OnCreated() {
  auto* pad = object().GetComponent<BuyController>();
  if (pad == nullptr) return;
  engine::Handle<engine::Thing> self(this);
  if (Type == Hire_Upgrade::Hire) pad->onActivate.AddOwned(self, [this] { HireInterstitial(); });
  if (Type == Hire_Upgrade::Upgrade) pad->onActivate.AddOwned(self, [this] { UpgradeInterstitial(); });
}

void StaffHireOrUpgradeInterstitialController::HireInterstitial() {
  // Without an ads service the activation passes with no request.
  if (_adsFeature != nullptr) _adsFeature->ShowInterstitialIfUnlocked(InterstitialId_Hire, "StaffHire");
}

void StaffHireOrUpgradeInterstitialController::UpgradeInterstitial() {
  if (_adsFeature != nullptr) _adsFeature->ShowInterstitialIfUnlocked(InterstitialId_Upgrade, "StaffUpgrade");
}

void StaffHireOrUpgradeInterstitialController::Describe(
    engine::Schema<StaffHireOrUpgradeInterstitialController>& controller) {
  controller.Base<engine::Component>()
      .Field("Type", &StaffHireOrUpgradeInterstitialController::Type)
      .Operation("HireInterstitial", &StaffHireOrUpgradeInterstitialController::HireInterstitial)
      .Operation("UpgradeInterstitial", &StaffHireOrUpgradeInterstitialController::UpgradeInterstitial)
      .Service(&StaffHireOrUpgradeInterstitialController::_adsFeature);
}

}  // namespace game
