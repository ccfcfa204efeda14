/*
 * Keeps the gem balance, using the base's arithmetic and labels. The adds convert their argument
 * and meet in AddAmount, and the narrower buys meet in the 64-bit one. Both paths change the
 * balance before they raise AfterAdd or AfterBuy, because Save_LoadCurrency writes the balance
 * from those signals. SetCount raises neither, so a loaded balance is not saved straight back.
 */
#include "game/economy/currencies/CurrencyManager.h"

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/IDailyTaskProgress.h"
#include "game/kit/haptics/HapticFeature.h"
#include "game/kit/haptics/HapticManager.h"

namespace game {
namespace {

struct CurrencyManagerStatics {
  engine::Handle<CurrencyManager> instance;
};

}  // namespace

CurrencyManager* CurrencyManager::BaseInstance(engine::World& world) {
  return world.Statics<CurrencyManagerStatics>().instance.Get();
}

void CurrencyManager::OnCreated() {
  // A duplicate leaves here, before it adds any listener.
  if (!ClaimBaseInstance(world().Statics<CurrencyManagerStatics>().instance, "CurrencyManager")) return;
  auto rigid = [this] {
    // Looked up at each event, so the haptic manager may be missing now and appear later.
    if (HapticManager* haptics = _hapticFeature != nullptr ? _hapticFeature->Manager() : nullptr)
      haptics->Haptic_Rigid();
  };
  engine::Handle<engine::Thing> self(this);
  OnAddMoney.AddListener(self, [rigid](int) { rigid(); });
  _onGiveMoneyPrefab.AddListener(self, rigid);
}

void CurrencyManager::Add(int value, const std::string& source) { AddAmount(value, source); }

void CurrencyManager::Add(float value, const std::string& source) {
  AddAmount(engine::SaturatingCast<int>(value), source);
}

void CurrencyManager::Add(uint32_t value, const std::string& source) { AddAmount(value, source); }

// With value -5 the balance grows by 5 while OnAddMoney receives -5. A value of 3,000,000,000 is
// added whole but reaches the event as 2,147,483,647.
void CurrencyManager::AddAmount(int64_t value, const std::string& source) {
  AddMagnitude(value);
  // An empty source still pays, but sends no income report.
  if (!source.empty() && _analyticsFeature != nullptr)
    _analyticsFeature->DetectCurrencyIncome("Reward", source, "-", 0);
  ResetText();
  AfterAdd();
  OnAddMoney(engine::SaturatingCast<int>(value));
}

bool CurrencyManager::Buy(uint32_t value) { return Buy(static_cast<uint64_t>(value)); }

bool CurrencyManager::Buy(uint64_t price) {
  if (!Take(price)) return false;
  if (_dailyTaskFeature != nullptr)
    _dailyTaskFeature->TryProgressTask("spend_diamonds", engine::SaturatingCast<int>(price));
  // Set before the signal, so an AfterBuy handler that asks LastExpense gets this price.
  lastExpense_ = price;
  AfterBuy();
  _onGiveMoneyPrefab();
  ResetText();
  return true;
}

void CurrencyManager::SetCount(uint64_t count) {
  balance_ = count;
  ResetText();
  if (_analyticsFeature != nullptr) _analyticsFeature->SetHardCurrencyValue(balance_);
}

engine::Label* CurrencyManager::BarLabel(CurrenciesFeature& currencies) { return currencies.GetHcText(); }

void CurrencyManager::Describe(engine::Schema<CurrencyManager>& manager) {
  manager.Base<CurrencyManagerBase>()
      .Field("_before", &CurrencyManager::before_)
      .Field("_after", &CurrencyManager::after_)
      .Field("_textBox", &CurrencyManager::textBox_)
      .Field("OnAddMoney", &CurrencyManager::OnAddMoney)
      .Field("_onGiveMoneyPrefab", &CurrencyManager::_onGiveMoneyPrefab)
      .Operation("Buy", &CurrencyManager::BuyFromInt)
      .Service(&CurrencyManager::_analyticsFeature)
      .Service(&CurrencyManager::_hapticFeature)
      .Service(&CurrencyManager::_dailyTaskFeature);
}

}  // namespace game
