/*
 * Runs the shop's offer cards, from showing price and reward to handing the reward over.
 * Initialize ties a card to an offer and sets its purcaseType; a press then goes through
 * TryToGive, which checks what that type requires and calls GiveReward. The base GiveReward builds
 * the reward list, opens the showcase and closes the shop. The ads card adds a limited number of
 * activations, free or by video, and saves the count after the reward. The card keeps a plain
 * pointer to its offer, so the offer must outlive it. A small text component shows amounts scaled
 * by the anchor value.
 */
#include "game/meta/shop/PurchasePanel.h"

#include <fmt/format.h>
#include "engine/content/Assets.h"
#include "game/framework/popups/RuntimeUIFeature.h"

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/formatting/CustomColors.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "game/kit/formatting/RichTextWriter.h"
#include "game/meta/shop/ShopFeature.h"
#include "game/meta/shop/ShopPopupModel.h"
#include "game/meta/showcase/PurchaseRewardFeature.h"

namespace game {

namespace {
void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* target = object.Get()) target->SetActive(shown);
}

// The fallback keeps soft currency amounts above a missing service at the minimum bag, and both
// the label and the granted reward use it, so they agree.
int MoneyBag(const RewardsValueFeature* values) {
  return values != nullptr ? values->MoneyBagValue() : RewardsValueFeature::MinMoneyBag;
}
}  // namespace

// The names end up in analytics text, such as "Shop/IAP" as a showcase source, so changing one
// changes what is reported. A value outside the three cases gives an empty string.
std::string PurchasePanel::TypeName(PurcaseType type) {
  switch (type) {
    case PurcaseType::IAP:
      return "IAP";
    case PurcaseType::ADS:
      return "ADS";
    case PurcaseType::CashOffer:
      return "CashOffer";
  }
  return {};
}

// Repeated calls do nothing once click_ is connected. That also protects originalScale, which is
// taken on the first bind; reading it again during a press would record a scale that is partway
// through a tween.
void PurchasePanel::BindButton() {
  engine::Button* button = _button.Get();
  if (button == nullptr || click_) return;
  originalScale = button->transform().localScale();
  click_ = button->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { TryToGive(); });
}

void PurchasePanel::Initialize(const Offer* offer) {
  BindButton();
  currentOffer = offer;
  if (offer == nullptr) return;
  if (offer->kind == Offer::Kind::Purchase) {
    purcaseType = PurcaseType::IAP;
    RichTextWriter::TryToWrite(_rewardText.Get(), engine::FloatToText(offer->rewardAmount));
  } else if (offer->kind == Offer::Kind::Cash) {
    const auto* cash = static_cast<const CashOffer*>(offer);
    purcaseType = PurcaseType::CashOffer;
    CurrencyManager* gems = CurrencyManager::BaseInstance(world());
    // This only picks the price colour at the time the card is set up. The balance may change
    // afterwards, so the purchase itself relies on the result of Buy.
    const bool affordable = gems != nullptr && gems->CanBuy(cash->Price);
    RichTextWriter::TryToWrite(_priceText.Get(), std::to_string(cash->Price),
                               affordable ? engine::Color{1, 1, 1, 1} : CustomColors::lightRed);
    // Cash rewards are authored in money bags: a rewardAmount of 3 with a bag worth 200 shows 600.
    RichTextWriter::TryToWrite(_rewardText.Get(),
                               MoneyFormatScript::MoneyRoundedFormat(
                                   offer->rewardAmount * static_cast<float>(MoneyBag(_anchorValueFeature))));
  }
}

void PurchasePanel::TryToGive() {
  if (!shopActive()) return;
  if (_analyticsFeature != nullptr) {
    _analyticsFeature->LogPopupAction(fmt::format("ShopButton (Type: {},id: )", TypeName(purcaseType)),
                                      "Try to give", "Main_UI", "-");
  }
  if (purcaseType == PurcaseType::IAP) {
    GiveReward(true);
  } else if (purcaseType == PurcaseType::CashOffer) {
    // The kind is tested before the cast because static_cast does no check of its own; any other
    // kind becomes null and ends the purchase below.
    const auto* cash = currentOffer != nullptr && currentOffer->kind == Offer::Kind::Cash
                           ? static_cast<const CashOffer*>(currentOffer)
                           : nullptr;
    CurrencyManager* gems = CurrencyManager::BaseInstance(world());
    // The order matters: Buy is reached only when both the offer and the gems manager exist, and a
    // refused purchase leaves before anything is logged or given.
    if (cash == nullptr || gems == nullptr || !gems->Buy(cash->Price)) return;
    if (_analyticsFeature != nullptr)
      _analyticsFeature->DetectCurrencySpend("Gems", "CashOffer Shop", "Shop", 0, "Reward");
    GiveReward(true);
  }
}

// A false result, such as an unfinished video, gives nothing and leaves the shop open.
void PurchasePanel::GiveReward(bool result) {
  if (!result || currentOffer == nullptr) return;
  std::vector<Reward> rewards;
  if (!currentOffer->currency) {
    engine::Log::Error("Reward type not found");
  } else if (currentOffer->currency->Type == Enums::CurrencyType::soft) {
    // Soft currency uses the same bag multiplication as the label, so 2.5 bags of 100 give 250;
    // other currencies are granted as authored. The saturating cast keeps a very large product
    // within the range of int.
    rewards.emplace_back(currentOffer->currency,
                         engine::SaturatingCast<int>(currentOffer->rewardAmount *
                                                     static_cast<float>(MoneyBag(_anchorValueFeature))));
  } else {
    rewards.emplace_back(currentOffer->currency, engine::SaturatingCast<int>(currentOffer->rewardAmount));
  }
  auto model = std::make_shared<PurchaseShowcaseModel>(std::move(rewards), std::nullopt, std::nullopt);
  model->Analytics_Source = "Shop/" + TypeName(purcaseType);
  // Read into a local before the showcase opens, so the closing step does not depend on this
  // card's fields after that call.
  ShopFeature* shop = _shopFeature;
  if (_purchaseRewardFeature != nullptr) _purchaseRewardFeature->ShowShowcase(std::move(model));
  if (shop != nullptr) shop->CloseShop();
}

void PurchasePanel::ShowDisableUI() {
  SetShown(DisabledUi, true);
  if (engine::Button* button = _button.Get()) button->SetInteractable(false);
}

// Both pointer handlers compute their target from originalScale, not from the current scale, so
// quick repeated presses do not add up. With an original scale of 1 and a scaleFactor of 0.9, the
// button goes to 0.9 and back to 1.
void PurchasePanel::OnPointerDown() {
  if (engine::Button* button = _button.Get())
    engine::Tween::ScaleTo(button->transform(), originalScale * scaleFactor, duration).Unscaled();
}

void PurchasePanel::OnPointerUp() {
  if (engine::Button* button = _button.Get())
    engine::Tween::ScaleTo(button->transform(), originalScale, duration).Unscaled();
}

void PurchasePanel::Describe(engine::Schema<PurchasePanel>& panel) {
  panel.Base<engine::Component>()
      .Field("_priceText", &PurchasePanel::_priceText)
      .Field("_rewardText", &PurchasePanel::_rewardText)
      .Field("DisabledUi", &PurchasePanel::DisabledUi)
      .Field("_button", &PurchasePanel::_button)
      .Field("scaleFactor", &PurchasePanel::scaleFactor)
      .Field("duration", &PurchasePanel::duration)
      .Service(&PurchasePanel::_shopFeature)
      .Service(&PurchasePanel::_anchorValueFeature)
      .Service(&PurchasePanel::_runtimeUIFeature)
      .Service(&PurchasePanel::_AdsFeature)
      .Service(&PurchasePanel::_saveFeature)
      .Service(&PurchasePanel::_analyticsFeature)
      .Service(&PurchasePanel::_purchaseRewardFeature)
      .Operation("TryToGive", &PurchasePanel::TryToGive)
      .Operation("OnPointerDown", &PurchasePanel::OnPointerDown)
      .Operation("OnPointerUp", &PurchasePanel::OnPointerUp);
}

// Accepts only ads offers; for any other kind, or null, the card destroys its own object and
// PanelOffer is not set. The const is cast away because GiveReward later counts activations on the
// offer itself.
void AdsPurchasePanel::Initialize(const Offer* offer) {
  BindButton();
  currentOffer = offer;
  auto* daily = offer != nullptr && offer->kind == Offer::Kind::Ads
                    ? const_cast<AdsOffer*>(static_cast<const AdsOffer*>(offer))
                    : nullptr;
  if (daily == nullptr) {
    world().Destroy(object());
    return;
  }
  PanelOffer = daily;
  RichTextWriter::TryToWrite(_priceText.Get(), "Free");
  purcaseType = PurcaseType::ADS;
  const bool soft = daily->currency && daily->currency->Type == Enums::CurrencyType::soft;
  RichTextWriter::TryToWrite(
      _rewardText.Get(), soft ? MoneyFormatScript::MoneyRoundedFormat(
                                    daily->rewardAmount * static_cast<float>(MoneyBag(_anchorValueFeature)))
                              : engine::FloatToText(daily->rewardAmount));
  // Three states are told apart: no activations left disables the card, a remaining paid one shows
  // the video marker with the count, and a free one hides that marker. With activatesCount 5 and
  // activates 2 the count reads 3.
  if (!daily->CanActivate()) {
    ShowDisableUI();
  } else if (!daily->CanFreeActivate()) {
    SetShown(rvRoot, true);
    RichTextWriter::TryToWrite(rvCountsText.Get(), std::to_string(daily->activatesCount - daily->activates));
  } else {
    if (hintHandObject) {
      SetShown(hintHandObject, true);
      // The task is stored in a member so that it is held beyond this call while it waits.
      fling_ = FlingAfterHint();
    }
    SetShown(rvRoot, false);
  }
}

// Waits 400 real milliseconds after the hint appears, then looks the scroll view up through its
// handle, so a view that has gone by then is skipped.
engine::Task AdsPurchasePanel::FlingAfterHint() {
  co_await engine::RealMilliseconds(400);
  if (engine::ScrollView* scroll = scrollRect.Get()) scroll->SetVelocity(10000);
}

void AdsPurchasePanel::Frame(float) {
  if (PanelOffer == nullptr) return;
  // A free activation needs no video, so it counts as available even without an ads service.
  const bool available =
      (_adsFeature != nullptr && _adsFeature->IsRvAvailable()) || PanelOffer->CanFreeActivate();
  // Button and icons are touched only when availability changes, with lastRes holding the state
  // last shown.
  if (available == lastRes) return;
  // The CanActivate test keeps a card whose activations are used up from being enabled again when
  // a video becomes available.
  if (engine::Button* button = _button.Get(); button != nullptr && PanelOffer->CanActivate())
    button->SetInteractable(available);
  SetShown(rvBaseIcon, available);
  SetShown(rvLoadingIcon, !available);
  lastRes = available;
}

void AdsPurchasePanel::TryToGive() {
  // videoRunning_ stops a second press from starting another video before the first has answered.
  if (!shopActive() || videoRunning_ || PanelOffer == nullptr || !PanelOffer->CanActivate()) return;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->LogPopupAction("ShopButton (Type: ADS)", "Try to give", "Main_UI", "-");
  // The free activation is tried first, so it works without the ads service and never starts a
  // video.
  if (PanelOffer->CanFreeActivate()) {
    GiveReward(true);
    SetShown(hintHandObject, false);
    return;
  }
  if (_adsFeature == nullptr) return;
  videoRunning_ = true;
  const engine::Handle<AdsPurchasePanel> self(this);
  _adsFeature->PlayRewardedVideo(
      [self](bool watched) {
        // The shop may have gone while the video played: the answer then finds no card.
        if (AdsPurchasePanel* card = self.Get()) {
          // Cleared whatever the answer, so a video that was not watched to the end can be tried
          // again; GiveReward then returns without counting it.
          card->videoRunning_ = false;
          card->GiveReward(watched);
        }
      },
      "Shop");
}

void AdsPurchasePanel::GiveReward(bool result) {
  if (!result || PanelOffer == nullptr) return;
  // The offer and the save service are copied to locals because the base call ends by closing the
  // shop; the counting and saving after it no longer read the card's fields.
  AdsOffer* offer = PanelOffer;
  ISaveFeature* saves = _saveFeature;
  PurchasePanel::GiveReward(result);
  // Only a granted reward reaches this line. The new total, for example 3 after 2, is stored under
  // the offer's own DailyOfferId, so each offer needs a distinct one.
  offer->activates += 1;
  if (saves != nullptr)
    saves->Save(offer->activates, offer->DailyOfferId, SaveFileVariant::FlopHouseSpecific);
}

void AdsPurchasePanel::Describe(engine::Schema<AdsPurchasePanel>& panel) {
  panel.Base<PurchasePanel>()
      .Field("scrollRect", &AdsPurchasePanel::scrollRect)
      .Field("hintHandObject", &AdsPurchasePanel::hintHandObject)
      .Field("rvRoot", &AdsPurchasePanel::rvRoot)
      .Field("rvBaseIcon", &AdsPurchasePanel::rvBaseIcon)
      .Field("rvCountsText", &AdsPurchasePanel::rvCountsText)
      .Field("rvLoadingIcon", &AdsPurchasePanel::rvLoadingIcon)
      .Service(&AdsPurchasePanel::_adsFeature);
}

// With UseAnchor, an amount of 20 and an anchor of 50 show 1000, limited to the int range. If the
// service is missing the anchor is 0, and so is the shown value; without UseAnchor the amount is
// shown unchanged.
void TextUpdater::OnStart() {
  if (!UpdateInStart) return;
  const int anchor = _anchorValueFeature != nullptr ? _anchorValueFeature->AnchorValue() : 0;
  const int value = UseAnchor ? engine::SaturatingMul32(amount, anchor) : amount;
  RichTextWriter::TryToWrite(text.Get(), _Before + MoneyFormatScript::MoneyRoundedFormat(value));
}

void TextUpdater::Describe(engine::Schema<TextUpdater>& updater) {
  updater.Base<engine::Component>()
      .Field("UpdateInStart", &TextUpdater::UpdateInStart)
      .Field("UseAnchor", &TextUpdater::UseAnchor)
      .Field("_Before", &TextUpdater::_Before)
      .Field("amount", &TextUpdater::amount)
      .Field("text", &TextUpdater::text)
      .Service(&TextUpdater::_anchorValueFeature);
}

}  // namespace game
