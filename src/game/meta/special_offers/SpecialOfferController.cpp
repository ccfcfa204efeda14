/*
 * Runs a special offer's popup from the bought check to the grant, and holds the template lookup
 * and label text that the shop card shares. OnInitialize wires the offer's timer and both buttons,
 * while PopUpShow either hides a bought or blocked offer or fills in the discount and amounts
 * before the base class shows it. Taking and exiting both unbind the timer and then hide the
 * popup. What must outlive the popup sits under save keys built from offerId, one for bought and
 * one for the discount, and SpecialOfferPanel reads the same keys.
 */
#include "game/meta/special_offers/SpecialOfferController.h"

#include <cmath>
#include "game/framework/popups/RuntimeUIFeature.h"

#include <fmt/format.h>

#include "engine/content/Assets.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/BasicTimer.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/meta/shop/ShopFeature.h"
#include "game/meta/showcase/PurchaseRewardFeature.h"

namespace game {

std::string SpecialOfferController::TimerLabel(float t) {
  const int64_t whole = engine::SaturatingCast<int64_t>(std::floor(t));
  // A whole hour reads "1h": the minutes form would show "0m".
  if (whole >= 3600) return fmt::format("{}h", whole / 3600);
  // Tests the unfloored value: 600 still shows its seconds as "10m 00 sec", while 600.5 already
  // reads "10m".
  if (t > 600) return fmt::format("{}m", (whole % 3600) / 60);
  return fmt::format("{}m {:02} sec", (whole % 3600) / 60, whole % 60);
}

// The result belongs to the template itself, so callers should only read it: a write would change
// what later readers of that template see.
SpecialOfferController* SpecialOfferController::OfTemplate(engine::World& world,
                                                           const std::string& templateName) {
  auto* assets = world.services.Get<engine::Assets>();
  if (assets == nullptr || templateName.empty()) return nullptr;
  const std::string path = std::string(RuntimeUIFeature::PopUpFolder) + templateName;
  if (!assets->IsTemplate(path)) return nullptr;
  engine::Object* prototype = assets->Prototype(path);
  return prototype != nullptr ? prototype->GetComponent<SpecialOfferController>() : nullptr;
}

bool AnyOfferBought(engine::World& world, ISaveFeature& saves, const std::vector<std::string>& templates,
                    bool logBlocker) {
  for (const std::string& name : templates) {
    SpecialOfferController* other = SpecialOfferController::OfTemplate(world, name);
    // A listed name that resolves to no offer is skipped and blocks nothing.
    if (other == nullptr) continue;
    // The popup and the card both write this key for one-time offers only, so taking a repeatable
    // offer through them does not block others.
    if (saves.IsKeyPresent(SpecialOfferController::BoughtKey(other->offerId), SaveFileVariant::General)) {
      if (logBlocker) engine::Log::Info("SpecialOfferController: Blocked by offer {}", other->offerId);
      return true;
    }
  }
  return false;
}

void SpecialOfferController::OnInitialize() {
  BindTimer();
  const engine::Handle<engine::Thing> self(this);
  if (engine::Button* buy = buyButton.Get()) buy->onClick.AddListener(self, [this] { TakeOffer(); });
  if (engine::Button* exit = exitButton.Get()) exit->onClick.AddListener(self, [this] { ExitOffer(); });
}

// A repeatable offer answers false even if its key is present, and so does any offer while there
// is no save feature.
bool SpecialOfferController::IsOfferBought() {
  return isOneTimeOffer && _saveFeature != nullptr &&
         _saveFeature->IsKeyPresent(BoughtKey(offerId), SaveFileVariant::General);
}

bool SpecialOfferController::IsBlockedByOtherBoughtOffers() {
  return _saveFeature != nullptr && AnyOfferBought(world(), *_saveFeature, notShowWhenBoughtOffers, true);
}

void SpecialOfferController::PopUpShow() {
  // The offer's own key is tested first, so a bought offer skips the template lookups of the
  // blocking list.
  if (IsOfferBought() || IsBlockedByOtherBoughtOffers()) {
    engine::Log::Info(
        "SpecialOfferController: Offer {} was hidden due to being bought or blocked by other offers.",
        offerId);
    UnBindTimer();
    PopUpHide();
    return;
  }
  ActivateDiscount();
  UpdateCurrencyText();
  BasePopupController<NoPopupModel>::PopUpShow();
}

// Saves the discount key once, on the first activation. SpecialOfferPanel only reads that key, so
// the card can show its discount only after the key has been saved.
void SpecialOfferController::ActivateDiscount() {
  if (isDiscounted) {
    if (_saveFeature != nullptr &&
        !_saveFeature->IsKeyPresent(DiscountKey(offerId), SaveFileVariant::FlopHouseSpecific))
      _saveFeature->Save(true, DiscountKey(offerId), SaveFileVariant::FlopHouseSpecific);
    isDiscountActive = true;
  }
  // Runs for undiscounted offers too: isDiscountActive starts false, so their decorations are
  // switched off.
  for (const auto& decoration : objectsToShowOnDiscount) {
    if (engine::Object* shown = decoration.Get()) shown->SetActive(isDiscountActive);
  }
}

// Both amounts come from the same reward list, split by currency; with the default prefix a soft
// amount of 500 reads "$500".
void SpecialOfferController::UpdateCurrencyText() {
  if (_purchaseRewardFeature == nullptr) return;
  if (engine::Label* money = moneyText.Get())
    money->SetText(moneyPrefix + std::to_string(_purchaseRewardFeature->GetRewardAmount(
                                     Enums::CurrencyType::soft, rewards)));
  if (engine::Label* gems = gemText.Get())
    gems->SetText(gemPrefix + std::to_string(_purchaseRewardFeature->GetRewardAmount(
                                  Enums::CurrencyType::hard, rewards)));
}

// Overwrites tick_, so a second call without UnBindTimer in between would lose the connection that
// Remove needs.
void SpecialOfferController::BindTimer() {
  if (_timerFeature == nullptr) return;
  timer = _timerFeature->GetTimer(offerId);
  if (!timer) return;
  tick_ = timer->OnTick.AddOwned(engine::Handle<engine::Thing>(this), [this](float left) {
    if (engine::Label* label = timerText.Get()) label->SetText(TimerLabel(left));
  });
}

// Each hide in this class is preceded by this call, so ticks stop rewriting the label while the
// popup goes away.
void SpecialOfferController::UnBindTimer() {
  if (timer) timer->OnTick.Remove(tick_);
  tick_ = {};
}

void SpecialOfferController::TakeOffer() {
  // One grant per popup: a second press during the hide grants nothing.
  if (taken_ || hiding()) return;
  taken_ = true;
  engine::Log::Info("SpecialOfferController: Granting rewards for {}", offerId);
  // The bought key is written before the grant, so any offer check made during the grant already
  // finds it.
  if (isOneTimeOffer && _saveFeature != nullptr)
    _saveFeature->Save(true, BoughtKey(offerId), SaveFileVariant::General);
  if (_purchaseRewardFeature != nullptr)
    _purchaseRewardFeature->GiveReward(rewards, mainRewardScreenIcon, offerName, "");
  UnBindTimer();
  PopUpHide();
}

// Shares its guard with TakeOffer: an exit press after a purchase neither logs a close nor hides
// the popup again.
void SpecialOfferController::ExitOffer() {
  if (taken_ || hiding()) return;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->LogPopupAction("Close Offer", "Special Offer Closed", "UI_Top", "-");
  UnBindTimer();
  PopUpHide();
  // The shop opens only when the popup's model asks for it, and only after the hide has been
  // requested.
  if (model && model->reopenShop && _shopFeature != nullptr) _shopFeature->OpenShop("Special_Offer");
}

// Runtime state such as taken_, tick_ and isDiscountActive is left out. TakeOffer is no operation
// either; the buy button reaches it through the listener added in OnInitialize.
void SpecialOfferController::Describe(engine::Schema<SpecialOfferController>& popup) {
  popup.Base<BasePopupController<NoPopupModel>>()
      .Field("offerName", &SpecialOfferController::offerName)
      .Field("offerId", &SpecialOfferController::offerId)
      .Field("isOneTimeOffer", &SpecialOfferController::isOneTimeOffer)
      .Field("isDiscounted", &SpecialOfferController::isDiscounted)
      .Field("objectsToShowOnDiscount", &SpecialOfferController::objectsToShowOnDiscount)
      .Field("isTimerUsed", &SpecialOfferController::isTimerUsed)
      .Field("timerTime", &SpecialOfferController::timerTime)
      .Field("mainRewardScreenIcon", &SpecialOfferController::mainRewardScreenIcon)
      .Field("rewards", &SpecialOfferController::rewards)
      .Field("notShowWhenBoughtOffers", &SpecialOfferController::notShowWhenBoughtOffers)
      .Field("moneyPrefix", &SpecialOfferController::moneyPrefix)
      .Field("gemPrefix", &SpecialOfferController::gemPrefix)
      .Field("buyButton", &SpecialOfferController::buyButton)
      .Field("exitButton", &SpecialOfferController::exitButton)
      .Field("moneyText", &SpecialOfferController::moneyText)
      .Field("gemText", &SpecialOfferController::gemText)
      .Field("timerText", &SpecialOfferController::timerText)
      .Service(&SpecialOfferController::_shopFeature)
      .Service(&SpecialOfferController::_timerFeature)
      .Service(&SpecialOfferController::_purchaseRewardFeature)
      .Service(&SpecialOfferController::_saveFeature)
      .Service(&SpecialOfferController::_analyticsFeature)
      .Operation("ActivateDiscount", &SpecialOfferController::ActivateDiscount)
      .Operation("ExitOffer", &SpecialOfferController::ExitOffer);
}

}  // namespace game
