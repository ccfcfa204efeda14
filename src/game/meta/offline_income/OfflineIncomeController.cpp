/*
 * Works out the income for the time away, shows it, and pays it once, either plain or multiplied
 * for gems. OnInitialize takes the capped minutes from OfflineIncomeFeature and fixes the amount,
 * and both buttons end in ClaimOfflineIncome. The exit moment in the shelter's file stands for an
 * income still owed: a claim needs it and deletes it after paying, which also lets the feature
 * store a new moment. The video callbacks only report to analytics.
 */
#include "game/meta/offline_income/OfflineIncomeController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "game/kit/formatting/TimeTextSetter.h"
#include "game/meta/offline_income/OfflineIncomeFeature.h"

namespace game {

void OfflineIncomeController::OnInitialize() {
  // Without a model or the feature the popup stays unwired: the income remains 0 and neither
  // button gets its listener.
  if (!model || _offlineIncomeFeature == nullptr) return;
  const float minutes = _offlineIncomeFeature->offlineMinutes();
  if (model->IsRewardByRewardManager) {
    const int bag = _rewardsValueFeature != nullptr ? _rewardsValueFeature->MoneyBagValue() : 10;
    // The share of the longest paid absence. The feature has already capped the minutes at this
    // limit, so the share does not pass 1. With 60 of 120 minutes, a coefficient of 1.1 and a bag
    // of 10, the income is 5.5 before the cast to int.
    const float share = minutes / _offlineIncomeFeature->GetOfflineMinutesLimit();
    offlineIncome_ = engine::SaturatingCast<int>(
        (_offlineIncomeFeature->GetRewardCoefficient() * static_cast<float>(bag)) * share);
    engine::Log::Info("CalculatedReward in OfflineIncome: {}. MoneyBagValue: {} Multiplier", offlineIncome_,
                      bag);
  } else {
    // The base rate of 10 is added to whatever the scene contributed: with a scene income of 5, 30
    // minutes give 30 * 15 = 450. An exact half rounds to the even neighbour, so 10.25 minutes at
    // 10 give 102, not 103.
    const float perMinute = static_cast<float>(engine::SaturatingAdd32(sceneIncome_, BaseIncomePerMinute));
    offlineIncome_ = engine::SaturatingCast<int>(engine::RoundHalfToEven(minutes * perMinute));
    engine::Log::Info("CalculatedReward Income calculated using base method: {}", offlineIncome_);
  }
  engine::Log::Info("[CalculateOfflineIncome] Final Offline Income: {} (away for {} minutes)", offlineIncome_,
                    minutes);

  if (engine::Label* text = IncomeMainText.Get())
    text->SetText(MoneyFormatScript::MoneyRoundedFormat(static_cast<float>(offlineIncome_)));
  // The same product as IncomeWithGems, but left as a float for the formatter.
  if (engine::Label* text = IncomeByGemsText.Get())
    text->SetText(
        MoneyFormatScript::MoneyRoundedFormat(static_cast<float>(offlineIncome_) * model->incomeMultiplier));
  if (engine::Slider* slider = TimeSlider.Get()) {
    // The slider is only a gauge of the time away against the cap, so the player may not drag it.
    slider->SetInteractable(false);
    slider->SetMaxValue(model->maxOfflineTime);
    slider->SetValue(minutes);
  }
  if (engine::Label* text = TimeText.Get()) text->SetText(TimeTextSetter::MinutesToText(minutes));
  engine::Log::Info("Showing offline income UI: {}, time: {}", offlineIncome_, minutes);

  if (engine::Button* free = GetMainButton.Get())
    free->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { TryToClaim(); });
  if (engine::Button* paid = GetByGemsButton.Get()) {
    paid->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { TryToBuy(); });
    CurrencyManager* gems = _currenciesFeature != nullptr ? _currenciesFeature->HardCurrency() : nullptr;
    // Set once, when the popup opens; TryToBuy still depends on the result of Buy. With no gem
    // manager the button is off.
    paid->SetInteractable(gems != nullptr && gems->CanBuy(model->gemCost));
  }
  if (_analyticsFeature != nullptr) {
    _analyticsFeature->LogRvAvailable("UI", "OfflineIncome", "");
    _analyticsFeature->ActivatePopUp_Auto("OfflineIncome_PopUp");
  }
}

// With a multiplier of 1.5, an income of 450 becomes 675. Without a model the income is unchanged,
// and a product too large for int is saturated.
int OfflineIncomeController::IncomeWithGems() const {
  const float multiplier = model ? model->incomeMultiplier : 1;
  return engine::SaturatingCast<int>(multiplier * static_cast<float>(offlineIncome_));
}

// Also false when there is no save feature, which is why ClaimOfflineIncome may use _saveFeature
// unchecked after this test.
bool OfflineIncomeController::HasMomentToClaim() const {
  return _saveFeature != nullptr && _saveFeature->IsKeyPresent(OfflineIncomeFeature::LastExitTimeKey,
                                                               SaveFileVariant::FlopHouseSpecific);
}

void OfflineIncomeController::TryToClaim() { ClaimOfflineIncome(false); }

void OfflineIncomeController::TryToBuy() {
  // The gems are spent only for an income still to be paid: never a second time, never after
  // the free claim.
  if (claimed_ || hiding() || !model || !HasMomentToClaim()) return;
  CurrencyManager* gems = _currenciesFeature != nullptr ? _currenciesFeature->HardCurrency() : nullptr;
  // If Buy fails, claimed_ is still false and the popup stays open, so the free claim remains
  // possible.
  if (gems != nullptr && gems->Buy(model->gemCost)) ClaimOfflineIncome(true);
}

void OfflineIncomeController::ClaimOfflineIncome(bool gems) {
  if (claimed_ || hiding()) return;
  // Set before anything is paid or hidden, so a second press or a nested call is turned away by
  // the check above. It is also set when there turns out to be nothing to claim.
  claimed_ = true;
  if (!HasMomentToClaim()) {
    engine::Log::Info("No offline income to claim.");
    PopUpHide();
    return;
  }
  MoneyManager* money = _currenciesFeature != nullptr ? _currenciesFeature->Money() : nullptr;
  if (money != nullptr) money->Add(gems ? IncomeWithGems() : offlineIncome_, MoneySourceType::Other);
  if (_analyticsFeature != nullptr) {
    _analyticsFeature->LogPopupAction("OfflineIncomeController",
                                      gems ? "Offline Income claim GEMS" : "Offline Income claim Diamonds",
                                      "Main_UI", "-");
    _analyticsFeature->DetectMoneyIncome("Reward", "OfflineIncome", "-", 0);
  }
  // Comes after the payment because the key marks the income as owed. While it exists,
  // SaveExitTime keeps the old moment, so without this step the next run would offer the same
  // stretch of time again.
  _saveFeature->DeleteKey(OfflineIncomeFeature::LastExitTimeKey, SaveFileVariant::FlopHouseSpecific);
  engine::Log::Info("Offline income claimed. Exit time reset.");
  PopUpHide();
}

// Adds up over several calls instead of replacing the value. The sum is read only in OnInitialize,
// so a call made after that no longer changes the income on offer.
void OfflineIncomeController::AddSceneIncome(int income) {
  sceneIncome_ = engine::SaturatingAdd32(sceneIncome_, income);
  engine::Log::Info("Scene income set to: {}", sceneIncome_);
}

void OfflineIncomeController::AnalyticsRvAvailable() {
  if (_analyticsFeature != nullptr) _analyticsFeature->LogRvAvailable("UI", "OfflineIncome", "");
}
void OfflineIncomeController::AnalyticsRvClicked() {
  if (_analyticsFeature != nullptr) _analyticsFeature->LogRvClicked("UI", "OfflineIncome", "");
}
// Neither outcome pays or closes the popup.
void OfflineIncomeController::AnalyticsRvResult(bool result) {
  if (_analyticsFeature == nullptr) return;
  if (result) {
    _analyticsFeature->LogRvWatched("UI", "OfflineIncome", "");
  } else {
    _analyticsFeature->LogRvFailed("UI", "OfflineIncome", "");
  }
}

void OfflineIncomeController::Describe(engine::Schema<OfflineIncomeController>& popup) {
  popup.Base<BasePopupController<OfflineIncomeModel>>()
      .Field("IncomeMainText", &OfflineIncomeController::IncomeMainText)
      .Field("IncomeByGemsText", &OfflineIncomeController::IncomeByGemsText)
      .Field("TimeText", &OfflineIncomeController::TimeText)
      .Field("GetMainButton", &OfflineIncomeController::GetMainButton)
      .Field("GetByGemsButton", &OfflineIncomeController::GetByGemsButton)
      .Field("TimeSlider", &OfflineIncomeController::TimeSlider)
      .Service(&OfflineIncomeController::_saveFeature)
      .Service(&OfflineIncomeController::_offlineIncomeFeature)
      .Service(&OfflineIncomeController::_analyticsFeature)
      .Service(&OfflineIncomeController::_rewardsValueFeature)
      .Service(&OfflineIncomeController::_currenciesFeature);
  popup.Operation("TryToClaim", &OfflineIncomeController::TryToClaim)
      .Operation("TryToBuy", &OfflineIncomeController::TryToBuy)
      .Operation("AddSceneIncome", &OfflineIncomeController::AddSceneIncome);
}

}  // namespace game
