/*
 * Keeps the soft money balance and turns each income into the amount really paid. The adds meet in
 * AddAmount, which applies multiplier and boost, changes the balance, then refreshes labels and
 * raises events; spends meet in the 64-bit Buy. Collected banknotes are paid at once, but their
 * analytics report waits in a pool held in the world's statics. That pool is sent when a note from
 * another area arrives or when OnMoneyCollectedEnd is called.
 */
#include "game/economy/currencies/MoneyManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/IDailyTaskProgress.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/kit/boosts/PlayerBoostFeature.h"
#include "game/kit/haptics/HapticFeature.h"
#include "game/kit/haptics/HapticManager.h"

namespace game {
namespace {

// The pool sits beside the instance handle, not in the component. An empty pooledArea means that
// nothing is waiting to be reported.
struct MoneyManagerStatics {
  engine::Handle<MoneyManager> instance;
  std::string pooledSource;
  std::string pooledArea;
  int pooledSourceLevel = 0;
};

HapticManager* Haptics(HapticFeature* feature) { return feature != nullptr ? feature->Manager() : nullptr; }

}  // namespace

MoneyManager* MoneyManager::BaseInstance(engine::World& world) {
  return world.Statics<MoneyManagerStatics>().instance.Get();
}

void MoneyManager::OnCreated() {
  // A duplicate must not go on to subscribe its own haptic listeners.
  if (!ClaimBaseInstance(world().Statics<MoneyManagerStatics>().instance, "MoneyManager")) return;
  engine::Handle<engine::Thing> self(this);
  // The haptic manager is made after the currencies, so it is looked up at each event.
  OnAddMoney.AddListener(self, [this](int) {
    if (HapticManager* haptics = Haptics(_hapticFeature)) haptics->Haptic_Rigid();
  });
  OnGiveMoney.AddListener(self, [this] {
    if (HapticManager* haptics = Haptics(_hapticFeature)) haptics->Haptic_repetitive_Light();
  });
}

void MoneyManager::Add(int value, MoneySourceType sourceType) { AddAmount(value, sourceType); }

void MoneyManager::Add(float value) { Add(engine::SaturatingCast<int>(value), MoneySourceType::Other); }

// Widening to int64_t keeps values above 2,147,483,647 positive.
void MoneyManager::Add(uint32_t value) { AddAmount(value, MoneySourceType::Other); }

// With value 100, Multiplier 1.5 and a tips boost of 0.25, base is 150, bonus is 25 and 175 is
// added. The daily task gets the plain 100, and OnAddMoney gets 175.
void MoneyManager::AddAmount(int64_t value, MoneySourceType sourceType) {
  int passed = engine::SaturatingCast<int>(value);
  if (_dailyTaskFeature != nullptr) _dailyTaskFeature->TryProgressTask("earn_money", passed);
  // Bonus and multiplier are single precision; the sum and the balance are exact integers.
  int64_t bonus = engine::SaturatingCast<int64_t>(GetMoneyBonus(passed, sourceType));
  uint64_t base = engine::SaturatingCast<uint64_t>(std::fabs(Multiplier * static_cast<float>(value)));
  // The sign of the bonus picks between unsigned add and subtract. With value -100, Multiplier 1
  // and a tips boost of 0.25, base is 100 and bonus is -25, so 75 is added.
  uint64_t added = 0;
  if (bonus >= 0) {
    added = engine::SaturatingAdd(base, static_cast<uint64_t>(bonus));
  } else {
    // A negative bonus takes from the base part, never below nothing.
    added = engine::SaturatingSub(base, static_cast<uint64_t>(-(bonus + 1)) + 1);
  }
  balance_ = engine::SaturatingAdd(balance_, added);
  ResetText();
  AfterAdd();
  OnAddMoney(engine::SaturatingCast<int>(added));
}

bool MoneyManager::Buy(uint32_t value) { return Buy(static_cast<uint64_t>(value)); }

bool MoneyManager::Buy(uint64_t price) {
  // A refused price returns before the daily task or any event hears of it; a price of 0 is
  // accepted and raises them all.
  if (!Take(price)) return false;
  if (_dailyTaskFeature != nullptr)
    _dailyTaskFeature->TryProgressTask("spend_money", engine::SaturatingCast<int>(price));
  AfterBuy();
  OnGiveMoney();
  ResetText();
  return true;
}

// A boost is a fraction of the base value: 0.25 on 200 gives 50. Without the boost feature the
// bonus is 0.
float MoneyManager::GetMoneyBonus(int baseValue, MoneySourceType sourceType) const {
  if (_playerBoostFeature == nullptr) return 0;
  switch (sourceType) {
    case MoneySourceType::Tips:
      return _playerBoostFeature->GetBoost(PlayerBoostType::TipsIncome) * static_cast<float>(baseValue);
    case MoneySourceType::MoneyStack:
      return _playerBoostFeature->GetBoost(PlayerBoostType::MoneyStackIncome) * static_cast<float>(baseValue);
    case MoneySourceType::Other:
      break;
  }
  return 0;
}

// Tells analytics the new balance but raises no AfterAdd or OnAddMoney, and gives the daily task
// no progress.
void MoneyManager::SetCount(uint64_t count) {
  balance_ = count;
  if (_analyticsFeature != nullptr) _analyticsFeature->SetSoftCurrencyValue(count);
  ResetText();
}

// The field is public and can also be set directly, which is why AddAmount takes the absolute
// value again.
void MoneyManager::SetMultiplier(float value) { Multiplier = std::fabs(value); }

void MoneyManager::TutorialIncome(int value) {
  Add(value, MoneySourceType::Other);
  if (_analyticsFeature != nullptr) _analyticsFeature->DetectMoneyIncome("Reward", "Tutorial", "-", 0);
}

void MoneyManager::LevelUpRevard(int value) {
  Add(value, MoneySourceType::Other);
  if (_analyticsFeature != nullptr) _analyticsFeature->DetectMoneyIncome("Reward", "LevelUp", "-", 0);
}

// Pays the same way as LevelUpRevard, but sends no income report of its own.
void MoneyManager::LevelUpRVReward(int value) { Add(value, MoneySourceType::Other); }

void MoneyManager::OnMoneyCollected(int value, std::string source, std::string area, int sourceLevel,
                                    MoneySourceType sourceType) {
  Add(value, sourceType);
  AddCollected(std::move(source), std::move(area), sourceLevel);
}

void MoneyManager::AddCollected(std::string source, std::string area, int sourceLevel) {
  auto& statics = world().Statics<MoneyManagerStatics>();
  // The old area must be reported before its fields are overwritten below. For notes from areas A,
  // A, B, the third call sends one report for A and then pools B. Within one area the latest
  // source and level replace the earlier ones.
  if (!statics.pooledArea.empty() && statics.pooledArea != area) OnMoneyCollectedEnd();
  statics.pooledSource = std::move(source);
  statics.pooledArea = std::move(area);
  statics.pooledSourceLevel = sourceLevel;
}

void MoneyManager::OnMoneyCollectedEnd() {
  auto& statics = world().Statics<MoneyManagerStatics>();
  // Makes a repeated call harmless: the first one clears the pool, so the second sends nothing.
  if (statics.pooledArea.empty()) return;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->DetectMoneyIncome("Collect", statics.pooledSource, statics.pooledArea,
                                         statics.pooledSourceLevel);
  // The pool is emptied even when there is no analytics feature to report to.
  clearCollected();
}

void MoneyManager::clearCollected() {
  auto& statics = world().Statics<MoneyManagerStatics>();
  statics.pooledSource.clear();
  statics.pooledArea.clear();
  statics.pooledSourceLevel = 0;
}

// These references point into the shared pool, so their text changes with the next collected note
// or clear; copy it to keep it.
const std::string& MoneyManager::pooledSource() const {
  return world().Statics<MoneyManagerStatics>().pooledSource;
}
const std::string& MoneyManager::pooledArea() const {
  return world().Statics<MoneyManagerStatics>().pooledArea;
}
int MoneyManager::pooledSourceLevel() const {
  return world().Statics<MoneyManagerStatics>().pooledSourceLevel;
}

engine::Label* MoneyManager::BarLabel(CurrenciesFeature& currencies) { return currencies.GetMoneyText(); }

// The int Add needs a source type, so AddFromInt stands in for it and passes Other. The casts and
// wrappers also settle which overload is meant.
void MoneyManager::Describe(engine::Schema<MoneyManager>& manager) {
  manager.Base<CurrencyManagerBase>()
      .Field("Multiplier", &MoneyManager::Multiplier)
      .Field("Before", &MoneyManager::before_)
      .Field("After", &MoneyManager::after_)
      .Field("TextBox", &MoneyManager::textBox_)
      .Field("OnAddMoney", &MoneyManager::OnAddMoney)
      .Field("OnGiveMoney", &MoneyManager::OnGiveMoney)
      .Operation("Add", static_cast<void (MoneyManager::*)(float)>(&MoneyManager::Add))
      .Operation("Add", &MoneyManager::AddFromInt)
      .Operation("Buy", &MoneyManager::BuyFromInt)
      .Operation("SetMultiplier", &MoneyManager::SetMultiplier)
      .Operation("ResetMultiplier", &MoneyManager::ResetMultiplier)
      .Operation("TutorialIncome", &MoneyManager::TutorialIncome)
      .Operation("LevelUpRevard", &MoneyManager::LevelUpRevard)
      .Operation("LevelUpRVReward", &MoneyManager::LevelUpRVReward)
      .Operation("OnMoneyCollectedEnd", &MoneyManager::OnMoneyCollectedEnd)
      .Operation("clearCollected", &MoneyManager::clearCollected)
      .Service(&MoneyManager::_analyticsFeature)
      .Service(&MoneyManager::_playerBoostFeature)
      .Service(&MoneyManager::_hapticFeature)
      .Service(&MoneyManager::_sceneFeature)
      .Service(&MoneyManager::_dailyTaskFeature);
}

}  // namespace game
