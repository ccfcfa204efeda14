/*
 * Grants the rewards of an offer and sees that their currencies get paid. Effects take hold at
 * once, while currencies are only collected into rewardsShowcase and shown in a showcase popup.
 * Each shown model stays in unpaid_ until MarkPaid removes it, and what is left when the
 * application quits is paid then. PayReward does the actual payment and reports the income under
 * the model's category and source.
 */
#include "game/meta/showcase/PurchaseRewardFeature.h"

#include <algorithm>

#include "engine//core/Numbers.h"
#include "engine/content/Assets.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/kit/helpers/NumbersExtended.h"
#include "game/meta/boosts/CapacityBoosts.h"
#include "game/meta/boosts/SpeedBoostFeature.h"
#include "game/meta/crew_speed/BotsSpeedFeature.h"

namespace game {

namespace {
// The speed modifier for the WorkersSpeed effect; that effect's IntParameter isn't read.
constexpr float kCrewSpeed = 1.5f;

/// Amount percent of the anchor value in single precision, rounded to a multiple of 100.
int SoftFromPercent(int percent, int anchor) {
  // With 150 percent and an anchor of 1230 the value is 1845, which rounds to 1800.
  const float value = static_cast<float>(percent) / 100.0f * static_cast<float>(anchor);
  return engine::SaturatingCast<int>(NumbersExtended::RoundToNearest(value, 100.0f));
}
}  // namespace

// The quit handler captures this, so it has to be removed before the feature goes away.
void PurchaseRewardFeature::Dispose() {
  if (_monoFeature != nullptr) _monoFeature->OnApplicationQuitEvent.Remove(quit_);
}

void PurchaseRewardFeature::GiveReward(const std::vector<std::shared_ptr<PurchaseReward>>& rewards,
                                       const std::optional<ScalableSprite>& MainImage,
                                       const std::string& specialOfferName, const std::string& category) {
  // Both lists are members that the single-reward overload appends to; without clearing, the
  // previous offer's rewards would be shown and paid again.
  rewardsShowcase.clear();
  additionalShowcase.clear();
  for (const auto& reward : rewards) GiveReward(reward);
  auto model = std::make_shared<PurchaseShowcaseModel>(rewardsShowcase, additionalShowcase, MainImage);
  model->Analytics_Source = "SpecialOffer/" + specialOfferName;
  // The category is appended to the model's own default rather than replacing it.
  if (!category.empty()) model->Analytics_Category += category;
  ShowShowcase(std::move(model));
}

// Handles one reward without opening a showcase: effects apply immediately, currencies only join
// the list. Null rewards are skipped.
void PurchaseRewardFeature::GiveReward(const std::shared_ptr<PurchaseReward>& reward) {
  if (!reward) return;
  switch (reward->GetRewardType()) {
    case RewardType::Currencies:
      ApplyCurrenciesWithRewardScreen(reward);
      break;
    case RewardType::Effect:
      ApplyEffect(reward);
      break;
  }
}

// Nothing is paid here. Soft amounts are percentages and are turned into money at the current
// anchor value, so the sum is fixed from this moment on.
void PurchaseRewardFeature::ApplyCurrenciesWithRewardScreen(const std::shared_ptr<PurchaseReward>& reward) {
  auto* currencies = dynamic_cast<CurrenciesPurchaseReward*>(reward.get());
  if (currencies == nullptr) return;
  // Without the value feature the anchor is 0 and soft entries come out as 0.
  const int anchor = _anchorValueFeature != nullptr ? _anchorValueFeature->AnchorValue() : 0;
  for (const Reward& entry : currencies->currencies) {
    if (!entry.currency) continue;
    switch (entry.currency->Type) {
      case Enums::CurrencyType::soft:
        rewardsShowcase.emplace_back(entry.currency, SoftFromPercent(entry.Amount, anchor));
        break;
      case Enums::CurrencyType::hard:
      case Enums::CurrencyType::token:
        rewardsShowcase.emplace_back(entry.currency, entry.Amount);
        break;
    }
  }
}

void PurchaseRewardFeature::ApplyEffect(const std::shared_ptr<PurchaseReward>& reward) {
  auto* effect = dynamic_cast<EffectTypeReward*>(reward.get());
  if (effect == nullptr) return;
  // The picture depends only on ShowInShowcase, not on whether the effect's feature is present
  // below.
  if (effect->ShowInShowcase)
    additionalShowcase.push_back({effect->EffectSprite, {1, 1}, effect->EffectDescription});
  switch (effect->GetEffectType()) {
    case EffectType::PlayerSpeedBoost:
      if (_speedBoostFeature != nullptr) _speedBoostFeature->GivePermaBoostState();
      break;
    case EffectType::PlayerCapacity:
      // The one effect here that uses IntParameter.
      if (_playerCapacityBoostFeature != nullptr)
        _playerCapacityBoostFeature->GiveBoost(effect->IntParameter);
      break;
    case EffectType::WorkersSpeed:
      if (_botsSpeedFeature != nullptr) _botsSpeedFeature->SetSpeedModifier(kCrewSpeed);
      break;
    case EffectType::WorkersCapacity:
      if (_workerCapacityBoostFeature != nullptr) _workerCapacityBoostFeature->GiveBoost();
      break;
    case EffectType::NoAds:
      if (_adsFeature != nullptr) _adsFeature->GrantNoAds();
      break;
    case EffectType::None:
      break;
  }
}

// Works out an amount without granting anything. For gems and tokens it is the plain sum over the
// rewards; null rewards and effects fail the cast and add nothing.
int PurchaseRewardFeature::GetRewardAmount(
    Enums::CurrencyType type, const std::vector<std::shared_ptr<PurchaseReward>>& rewards) const {
  int sum = 0;
  for (const auto& reward : rewards) {
    if (auto* currencies = dynamic_cast<CurrenciesPurchaseReward*>(reward.get()))
      sum = engine::SaturatingAdd32(sum, currencies->GetRewardAmount(type));
  }
  // Soft percentages are summed first and converted once. Entries of 60 and 90 with an anchor of
  // 1230 make 150 percent, 1845, rounded to 1800.
  if (type != Enums::CurrencyType::soft) return sum;
  const int anchor = _anchorValueFeature != nullptr ? _anchorValueFeature->AnchorValue() : 0;
  const int truncated =
      engine::SaturatingCast<int>(static_cast<float>(sum) / 100.0f * static_cast<float>(anchor));
  return NumbersExtended::RoundToNearest(truncated, 100);
}

void PurchaseRewardFeature::ShowShowcase(std::shared_ptr<PurchaseShowcaseModel> model) {
  if (!model || _runtimeUIFeature == nullptr) return;
  // Connects the quit handler on the first showcase only; a second connection would run it twice.
  if (_monoFeature != nullptr && !quit_)
    quit_ = _monoFeature->OnApplicationQuitEvent.Add([this] { PayUnclaimedAtQuit(); });
  // Recorded before the popup is requested and before the pointer is moved away, so the model is
  // already held as unpaid when the popup gets it.
  unpaid_.push_back(model);
  _runtimeUIFeature->ShowPopUp(std::string(ShowcasePath), std::move(model), nullptr, nullptr, true);
}

// Matches by address, so it needs the very model that was shown; an equal copy removes nothing.
void PurchaseRewardFeature::MarkPaid(const PurchaseShowcaseModel& model) {
  std::erase_if(unpaid_, [&](const auto& held) { return held.get() == &model; });
}

void PurchaseRewardFeature::PayUnclaimedAtQuit() {
  // Takes the list over before paying, so a repeated call finds it empty and a MarkPaid during the
  // loop can't disturb it.
  auto unpaid = std::move(unpaid_);
  unpaid_.clear();
  for (const auto& model : unpaid) {
    // Only currencies are left to pay, since effects were applied when the reward was given.
    for (const Reward& reward : model->Rewards) PayReward(*model, reward);
  }
}

// Pays one entry but leaves unpaid_ alone. Whoever pays a model's rewards has to call MarkPaid as
// well, or they are paid again at quit.
void PurchaseRewardFeature::PayReward(const PurchaseShowcaseModel& model, const Reward& reward) {
  if (!reward.currency || _world == nullptr) return;
  const int level = _levelFeature != nullptr ? _levelFeature->LevelInt() : 0;
  switch (reward.currency->Type) {
    case Enums::CurrencyType::soft:
      if (MoneyManager* money = MoneyManager::BaseInstance(*_world))
        money->Add(reward.Amount, MoneySourceType::Other);
      if (_analyticsFeature != nullptr)
        _analyticsFeature->DetectMoneyIncome(model.Analytics_Category, model.Analytics_Source, "-", level);
      break;
    case Enums::CurrencyType::hard:
      if (CurrencyManager* gems = CurrencyManager::BaseInstance(*_world)) gems->Add(reward.Amount, "");
      if (_analyticsFeature != nullptr)
        _analyticsFeature->DetectCurrencyIncome(model.Analytics_Category, model.Analytics_Source, "-", 0);
      break;
    case Enums::CurrencyType::token:
      if (TokenManager* tokens = TokenManager::BaseInstance(*_world)) tokens->Add(reward.Amount);
      if (_analyticsFeature != nullptr)
        _analyticsFeature->DetectTokenIncome(model.Analytics_Category, model.Analytics_Source, "-", level);
      break;
  }
}

// Any of these services may be absent: the methods above check each pointer before using it.
void PurchaseRewardFeature::Describe(engine::Schema<PurchaseRewardFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&PurchaseRewardFeature::_world)
      .Service(&PurchaseRewardFeature::_runtimeUIFeature)
      .Service(&PurchaseRewardFeature::_speedBoostFeature)
      .Service(&PurchaseRewardFeature::_workerCapacityBoostFeature)
      .Service(&PurchaseRewardFeature::_botsSpeedFeature)
      .Service(&PurchaseRewardFeature::_playerCapacityBoostFeature)
      .Service(&PurchaseRewardFeature::_anchorValueFeature)
      .Service(&PurchaseRewardFeature::_adsFeature)
      .Service(&PurchaseRewardFeature::_monoFeature)
      .Service(&PurchaseRewardFeature::_analyticsFeature)
      .Service(&PurchaseRewardFeature::_levelFeature);
}

}  // namespace game
