/*
 * Turns a stuck player's visit to a buy pad into an offer on a shared banner, and carries out
 * whichever way of paying is chosen. TryShow checks the conditions, prices the offer, fills a
 * reusable offer component and opens the banner. The offer's two events lead back to the two
 * FreeBuy methods, which act on the pad, report to analytics and close the offer. CurrentUIPrevab
 * marks an offer as open and blocks a second one until DestroyCurrentUI clears it.
 */
#include "game/economy/video_placements/BuyingHelper.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/buy_pads/BuyController.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/economy/offers/RewardedVideoConfig.h"
#include "game/economy/video_placements/BuyingHelperManager.h"
#include "game/framework/core/DiInstanceGenerator.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "game/kit/movement/Player.h"
#include "game/kit/movement/TopDownCharacterMovementControllerRb.h"

namespace game {
namespace {

/// What is left to pay on the pad; nothing once it is full.
uint32_t Remaining(const game::BuyController& pad) {
  // The comparison comes first because the amounts are unsigned: 120 paid of 100 gives 0 here,
  // where a plain subtraction would wrap to a huge number.
  return pad.capacity() < pad.MaxCapacity ? pad.MaxCapacity - pad.capacity() : 0;
}

// A missing player, or one without the movement component, counts as standing still.
bool PlayerStandsStill(engine::World& world) {
  engine::Object* player = Player::GetGameObject(world);
  auto* movement = player != nullptr ? player->GetComponent<TopDownCharacterMovementControllerRb>() : nullptr;
  return movement == nullptr || movement->isStop();
}

}  // namespace

void BuyingHelper::OnCreated() {
  if (BuyController.IsEmpty()) BuyController = object().GetComponent<game::BuyController>();
}

void BuyingHelper::OnEnabled() { Subscribe(); }
void BuyingHelper::OnDisabled() { Unsubscribe(); }

// An existing connection is kept, so repeated calls do not add a second listener. The pad's own
// activation closes the offer, since nothing is left to help with.
void BuyingHelper::Subscribe() {
  game::BuyController* pad = BuyController.Get();
  if (pad == nullptr || padActivated_) return;
  padActivated_ =
      pad->onActivate.AddOwned(engine::Handle<engine::Thing>(this), [this] { DestroyCurrentUI(); });
}

void BuyingHelper::Unsubscribe() {
  if (game::BuyController* pad = BuyController.Get(); pad != nullptr && padActivated_)
    pad->onActivate.Remove(padActivated_);
  padActivated_ = {};
}

// Every condition is tested before anything changes, apart from Price, which is updated even when
// the offer is then dropped for costing less than one gem. A full pad ends there, as nothing
// remains to be priced.
void BuyingHelper::TryShow() {
  if (!enabled() || CurrentUIPrevab.Get() != nullptr) return;
  game::BuyController* pad = BuyController.Get();
  BuyingHelperManager* manager = BuyingHelperManager::Instance(world());
  if (pad == nullptr || manager == nullptr || !PlayerStandsStill(world())) return;
  MoneyManager* money = MoneyManager::BaseInstance(world());
  if (money == nullptr || money->balance() != 0) return;

  const float remaining = static_cast<float>(Remaining(*pad));
  const int bag = manager->CurrentMoneyBagReward;
  // The reward never exceeds what the pad still needs. With a bag of 100 and 250 left, the reward
  // is 100 and the price is ceil(500 / 100) = 5 gems; with 40 left, the reward is 40 and the price
  // is ceil(80 / 100) = 1.
  const int reward = bag < 0 ? 0 : engine::SaturatingCast<int>(std::min(static_cast<float>(bag), remaining));
  // Two gems per money-bag reward of what is left; a bag of nothing prices nothing.
  Price =
      bag > 0 ? engine::SaturatingCast<int>(std::ceil((remaining + remaining) / static_cast<float>(bag))) : 0;
  if (Price < 1) return;

  // The offer component is made once and reused for later offers. The container makes it when
  // there is one, otherwise it is added directly to this object.
  RewardedVideoConfig* offer = offer_.As<RewardedVideoConfig>().Get();
  if (offer == nullptr) {
    offer = _container != nullptr ? &_container->CreateComponentInstance<RewardedVideoConfig>(object())
                                  : &object().AddComponent<RewardedVideoConfig>();
    offer_ = offer;
  }
  // Listeners from the previous offer must go first, or one purchase would run FreeBuy once for
  // each offer made so far.
  offer->onBuy.RemoveAllListeners();
  offer->onRewardedVideoWatched.RemoveAllListeners();
  offer->SetConfig(std::make_shared<BannerConfig>());
  offer->SetCategory(TransactionCategory::BuyingHelper);
  offer->SetSourceType(TransactionSourceType::Optional);
  offer->SetSource("BuyingHelper");
  offer->SetArea(pad->name());
  offer->SetLocation("Corridor");
  offer->RV_Details = fmt::format("reward: {0}", reward);
  offer->SetCurrencyCost(Price);
  offer->SetDescriptionText(MoneyFormatScript::MoneyFormat(remaining, 2));
  offer->SetAdditionalDescriptionText("+" + MoneyFormatScript::MoneyFormat(reward, 2));
  offer->SetBuyButtonRedirectToShops(true);
  offer->SetDisableOnClose(false);

  CurrentUIPrevab = manager->OpenUI(transform().position());
  engine::Handle<engine::Thing> owner(this);
  offer->onBuy.AddListener(owner, [this] { FreeBuy(); });
  // The reward is captured by value, so the video pays the amount shown on the banner even if the
  // manager's bag reward changes meanwhile.
  offer->onRewardedVideoWatched.AddListener(owner, [this, reward] { FreeBuy(reward); });
  if (RewardedVideoBannerManager* banner = CurrentUIPrevab.Get()) banner->ShowBanner(offer);
}

// The spend is reported before the pad is activated, because the amount comes from what is still
// unpaid at that moment.
void BuyingHelper::FreeBuy() {
  game::BuyController* pad = BuyController.Get();
  if (pad == nullptr) return;
  const std::string sourceType = RewardedVideoConfig::EnumText(pad->SourceType);
  if (_analyticsFeature != nullptr) {
    _analyticsFeature->DetectCurrencySpend("Gems", "BuyingHelper", pad->Area, pad->SourceLevel, sourceType);
    _analyticsFeature->InstantSpend(Remaining(*pad), "Reward", "BuyingHelper", pad->name(), pad->Area,
                                    pad->SourceLevel, sourceType, "soft", "");
  }
  pad->Activate(&pad->transform());
  // If the activation has already closed the offer through onActivate, this call finds no banner
  // and returns.
  DestroyCurrentUI();
}

// Pays only part of the price when the reward is smaller than the remainder. The pad is credited
// even without analytics, and the offer closes so that TryShow can make a new one.
void BuyingHelper::FreeBuy(int reward) {
  game::BuyController* pad = BuyController.Get();
  if (pad == nullptr) return;
  pad->ForceGetMoney(reward);
  if (_analyticsFeature != nullptr) {
    _analyticsFeature->InstantSpend(reward, "RV", "BuyingHelper", pad->name(), pad->Area, pad->SourceLevel,
                                    RewardedVideoConfig::EnumText(pad->SourceType), "soft", "");
  }
  DestroyCurrentUI();
}

void BuyingHelper::DestroyCurrentUI() {
  RewardedVideoBannerManager* banner = CurrentUIPrevab.Get();
  if (banner == nullptr) return;
  // The banner is shared by every pad: close it only while it still shows this helper's offer.
  if (!offer_.IsEmpty() && banner->currentConfig.Get() == offer_.As<RewardedVideoConfig>().Get())
    banner->CloseBanner();
  CurrentUIPrevab = nullptr;
}

// Gives a quarter from 1 to 4, with 0 kept for a zero maximum. Each bound belongs to the upper
// quarter: 30 of 120 is 25 percent and gives 2. Values above the maximum stay at 4.
int BuyingHelper::GetPercentageLevel(unsigned currentValue, unsigned maxValue) {
  if (maxValue == 0) return 0;
  float part = static_cast<float>(currentValue) / static_cast<float>(maxValue) * 100.0f;
  if (part < 25) return 1;
  if (part < 50) return 2;
  if (part < 75) return 3;
  return 4;
}

// The same scale without steps: 30 of 120 gives 1.0. It is not capped, so 150 of 100 gives 6.0.
float BuyingHelper::GetFloatPercentageLevel(unsigned currentValue, unsigned maxValue) {
  if (maxValue == 0) return 0;
  return static_cast<float>(currentValue) / static_cast<float>(maxValue) * 4.0f;
}

void BuyingHelper::Describe(engine::Schema<BuyingHelper>& helper) {
  helper.Base<engine::Component>()
      .Field("BuyController", &BuyingHelper::BuyController)
      .Service(&BuyingHelper::_container)
      .Service(&BuyingHelper::_analyticsFeature)
      .Operation("TryShow", &BuyingHelper::TryShow)
      .Operation("FreeBuy", static_cast<void (BuyingHelper::*)()>(&BuyingHelper::FreeBuy))
      .Operation("FreeBuy", static_cast<void (BuyingHelper::*)(int)>(&BuyingHelper::FreeBuy))
      .Operation("DestroyCurrentUI", &BuyingHelper::DestroyCurrentUI);
}

}  // namespace game
