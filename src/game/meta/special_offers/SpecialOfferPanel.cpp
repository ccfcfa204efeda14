/*
 * Drives one offer card in the shop without storing the offer: methods that need it read it anew
 * from the popup template through Offer. CheckBought has to run first, since it either destroys
 * the card or starts the countdown, wires the button and sets the discount decorations. A press
 * then leads to TakeOffer, which records a one-time purchase under the key the popup also checks,
 * calls OnPurchase and grants the rewards last.
 */
#include "game/meta/special_offers/SpecialOfferPanel.h"

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/BasicTimer.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/meta/showcase/PurchaseRewardFeature.h"
#include "game/meta/special_offers/SpecialOfferController.h"

namespace game {

SpecialOfferController* SpecialOfferPanel::Offer() const {
  return SpecialOfferController::OfTemplate(const_cast<engine::World&>(world()), specialOfferController);
}

// Without a save feature the card always stays. With hideIfBought off, a bought offer keeps its
// card unless an offer in the card's own blocking list, not the popup's, has been bought.
bool SpecialOfferPanel::CheckBought() {
  SpecialOfferController* offer = Offer();
  bool hide = false;
  if (_saveFeature != nullptr) {
    if (hideIfBought && offer != nullptr &&
        _saveFeature->IsKeyPresent(SpecialOfferController::BoughtKey(offer->offerId),
                                   SaveFileVariant::General)) {
      hide = true;
    } else {
      hide = AnyOfferBought(world(), *_saveFeature, notShowWhenBoughtOffers, false);
    }
  }
  if (hide) {
    world().Destroy(object());
    return true;
  }
  UpdateTimer();
  // Each call that keeps the card adds another listener; isOfferPurchased stops one press from
  // granting twice.
  if (engine::Button* button = _button.Get())
    button->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { TakeOffer(); });
  // An offer that does not resolve counts as undiscounted, so the decorations are switched off.
  const bool discount = offer != nullptr && offer->isDiscounted && _saveFeature != nullptr &&
                        _saveFeature->IsKeyPresent(SpecialOfferController::DiscountKey(offer->offerId),
                                                   SaveFileVariant::FlopHouseSpecific);
  for (const auto& decoration : objectsToShowOnDiscount) {
    if (engine::Object* shown = decoration.Get()) shown->SetActive(discount);
  }
  return false;
}

// An offer without a timer hides the timer group, while an unresolved offer returns early and
// leaves the group as it is.
void SpecialOfferPanel::UpdateTimer() {
  SpecialOfferController* offer = Offer();
  if (offer == nullptr || offer->isTimerUsed) {
    if (_timerFeature == nullptr || offer == nullptr) return;
    _timer = _timerFeature->GetTimer(offer->offerId);
    if (!_timer) return;
    tick_ = _timer->OnTick.AddOwned(engine::Handle<engine::Thing>(this), [this](float left) {
      if (engine::Label* label = timerText.Get()) label->SetText(SpecialOfferController::TimerLabel(left));
    });
    return;
  }
  if (engine::Object* group = TimerObject.Get()) group->SetActive(false);
}

void SpecialOfferPanel::TakeOffer() {
  if (isOfferPurchased) return;
  SpecialOfferController* offer = Offer();
  if (offer == nullptr) return;
  // Set only once the offer has resolved, so a press that found none can be repeated, and before
  // OnPurchase, so a nested call returns at once.
  isOfferPurchased = true;
  engine::Log::Info("SpecialOfferController: Granting rewards for {}", offer->offerId);
  if (offer->isOneTimeOffer && _saveFeature != nullptr)
    _saveFeature->Save(true, SpecialOfferController::BoughtKey(offer->offerId), SaveFileVariant::General);
  // Copied before the shop hides: the grant must not depend on the card outliving it.
  auto rewards = offer->rewards;
  auto icon = offer->mainRewardScreenIcon;
  auto name = offer->offerName;
  // Held in a local for the same reason as the copies: after OnPurchase runs, no member of the
  // card is touched.
  PurchaseRewardFeature* grant = _purchaseRewardFeature;
  if (OnPurchase) OnPurchase();
  if (grant != nullptr) grant->GiveReward(rewards, icon, name, "");
}

void SpecialOfferPanel::Describe(engine::Schema<SpecialOfferPanel>& panel) {
  panel.Base<engine::Component>()
      .Field("specialOfferController", &SpecialOfferPanel::specialOfferController)
      .Field("hideIfBought", &SpecialOfferPanel::hideIfBought)
      .Field("notShowWhenBoughtOffers", &SpecialOfferPanel::notShowWhenBoughtOffers)
      .Field("objectsToShowOnDiscount", &SpecialOfferPanel::objectsToShowOnDiscount)
      .Field("TimerObject", &SpecialOfferPanel::TimerObject)
      .Field("timerText", &SpecialOfferPanel::timerText)
      .Field("_button", &SpecialOfferPanel::_button)
      .Service(&SpecialOfferPanel::_saveFeature)
      .Service(&SpecialOfferPanel::_timerFeature)
      .Service(&SpecialOfferPanel::_purchaseRewardFeature)
      .Service(&SpecialOfferPanel::_analyticsFeature)
      .Operation("UpdateTimer", &SpecialOfferPanel::UpdateTimer);
}

}  // namespace game
