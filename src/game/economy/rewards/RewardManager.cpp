/*
 * Recomputes a shelter's rewards at start and again whenever the purchase sequence raises OnBuy.
 * The price reported by BuyingManager goes through a formula from the config and on to scene
 * events and the run-wide value feature. Creation claims the instance handle in the world's
 * statics, and start checks that claim before subscribing, so the two have to run in that order.
 * Without a config, an update still publishes the anchor but computes no rewards.
 */
#include "game/economy/rewards/RewardManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/buy_pads/BuyingManager.h"
#include "game/economy/rewards/IDailyBonus.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/kit/helpers/NumbersExtended.h"

namespace game {

RewardManager* RewardManager::Instance(engine::World& world) {
  return world.Statics<RewardManagerStatics>().instance.Get();
}

BuyingManager* RewardManager::Buying() const { return BuyingManager::Instance(world()); }

int RewardManager::AnchorValue() const {
  BuyingManager* buying = Buying();
  return buying != nullptr ? buying->GetNextPrice() : 0;
}

int RewardManager::GetAnchorValue() const {
  int value = AnchorValue();
  engine::Log::Info("RewardManager: Raw Anchor Value = {}", value);
  return value;
}

int RewardManager::GetAnchorValueNormalized() const {
  int value = NumbersExtended::RoundToNearest(AnchorValue(), 100);
  engine::Log::Info("RewardManager: Normalized Anchor Value = {}", value);
  return value;
}

int RewardManager::GetBuysCount() const {
  BuyingManager* buying = Buying();
  return buying != nullptr ? buying->buyedCount : 0;
}

int RewardManager::GetMoneyBagValue() const {
  if (!config || !config->MoneyBagRewardCalculate) return 0;
  return config->MoneyBagRewardCalculate->GetRegressedRewardAsInt(AnchorValue(), GetBuysCount());
}

int RewardManager::ComputeReward(const RewardCalculateConfig* cfg) const {
  if (cfg == nullptr) return 0;
  // Type 1 selects regression, which takes the purchase count as a second input. Every other value
  // falls through to the basic formula, which sees the anchor alone.
  if (cfg->AutoUpdateFormulaType == 1) {
    engine::Log::Info("RewardManager: Using regression formula.");
    return cfg->GetRegressedRewardAsInt(AnchorValue(), GetBuysCount());
  }
  engine::Log::Info("RewardManager: Using basic formula.");
  return cfg->BasicReward(AnchorValue());
}

void RewardManager::AutoUpdate() {
  engine::Log::Info("RewardManager: Auto-update triggered.");
  // Raised before the feature is updated, so a listener that reads the feature here still gets the
  // previous anchor. It also fires when the anchor has not changed, whereas the feature's own
  // setter ignores an equal value.
  OnAnchorValueChange.Invoke();
  if (_rewardsValueFeature != nullptr) _rewardsValueFeature->SetAnchorValue(GetAnchorValue());
  if (!config) return;
  if (const RewardCalculateConfig* bag = config->MoneyBagRewardCalculate.get();
      bag != nullptr && bag->IsAutoUpdated) {
    int value = ComputeReward(bag);
    OnMoneyBagRewardCalculated.Invoke(value);
    if (_rewardsValueFeature != nullptr) _rewardsValueFeature->SetMoneyBagValue(value);
    engine::Log::Info("RewardManager: MoneyBagRewardCalculated = {}", value);
  }
  if (const RewardCalculateConfig* beggar = config->BeggarRewardCalculate.get();
      beggar != nullptr && beggar->IsAutoUpdated) {
    // This reward reaches listeners only; unlike the money bag, it is not stored in the feature.
    int value = ComputeReward(beggar);
    OnBeggarRewardCalculated.Invoke(value);
    engine::Log::Info("RewardManager: BeggarRewardCalculated = {}", value);
  }
}

void RewardManager::OnCreated() {
  auto& statics = world().Statics<RewardManagerStatics>();
  // A handle to a manager that is no longer alive does not count as a duplicate, so a new manager
  // can take its place.
  if (statics.instance.IsAlive() && statics.instance.Get() != this) {
    engine::Log::Warning("RewardManager: Duplicate instance detected. Destroying this.");
    world().Destroy(object());
    return;
  }
  statics.instance = this;
  engine::Log::Info("RewardManager: Instance initialized.");
}

void RewardManager::OnStart() {
  // Keeps a manager that lost the claim from subscribing, which would announce each reward twice
  // per purchase.
  if (Instance(world()) != this) return;
  BuyingManager* buying = Buying();
  if (buying == nullptr) {
    engine::Log::Error("RewardManager: BuyingManager instance is null!");
    return;
  }
  buying->OnBuy.AddOwned(engine::Handle<engine::Thing>(this), [this] { AutoUpdate(); });
  // Runs once right away so that rewards exist before the first purchase, and before the daily
  // bonus check that follows.
  AutoUpdate();
  if (_dailyRewardFeature != nullptr) _dailyRewardFeature->CheckDailyBonus();
  engine::Log::Info("RewardManager: Subscribed to BuyingManager.OnBuy and checked daily bonus.");
}

void RewardManager::OnDestroyed() {
  auto& statics = world().Statics<RewardManagerStatics>();
  // A duplicate is destroyed as well, and it must not clear the handle of the manager in use.
  if (statics.instance.Get() == this) statics.instance = nullptr;
}

void RewardManager::Describe(engine::Schema<RewardManager>& manager) {
  manager.Base<BaseController<RewardManagerConfig>>()
      .Field("OnAnchorValueChange", &RewardManager::OnAnchorValueChange)
      .Field("OnMoneyBagRewardCalculated", &RewardManager::OnMoneyBagRewardCalculated)
      .Field("OnBeggarRewardCalculated", &RewardManager::OnBeggarRewardCalculated)
      .Service(&RewardManager::_dailyRewardFeature)
      .Service(&RewardManager::_rewardsValueFeature)
      .Operation("GetAnchorValue", &RewardManager::GetAnchorValue)
      .Operation("GetAnchorValueNormalized", &RewardManager::GetAnchorValueNormalized)
      .Operation("GetBuysCount", &RewardManager::GetBuysCount)
      .Operation("GetMoneyBagValue", &RewardManager::GetMoneyBagValue)
      .Operation("AutoUpdate", &RewardManager::AutoUpdate);
}

}  // namespace game
