#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/EventList.h"
#include "game/economy/currencies/CurrencyManagerBase.h"

namespace game {

class AnalyticsFeature;
class HapticFeature;
class IDailyTaskProgress;

/// The gems, the hard currency kept for the whole game. One manager lives for the run; gems are
/// added without multiplier or boost (a negative add adds its magnitude) and spent
/// all-or-nothing. An add from a named source is reported as income; every change raises its
/// events after the balance is saved.
class CurrencyManager : public CurrencyManagerBase {
 public:
  /// Raised after each add with the value as passed, its sign kept.
  engine::EventList<int> OnAddMoney;
  /// Raised after each successful spend.
  engine::EventList<> _onGiveMoneyPrefab;

  static CurrencyManager* BaseInstance(engine::World& world);

  uint64_t Value() const { return balance_; }
  engine::Label* CurrencyText() const { return barLabel_.Get(); }

  void Add(int value, const std::string& source);
  /// Truncated toward zero (saturating; not-a-number is 0).
  void Add(float value, const std::string& source);
  void Add(uint32_t value, const std::string& source);
  bool Buy(uint32_t value);
  bool Buy(int value) { return Buy(static_cast<uint32_t>(value)); }
  bool Buy(uint64_t price);

  void SetCount(uint64_t count) override;

  void OnCreated() override;

  static void Describe(engine::Schema<CurrencyManager>& manager);

 protected:
  engine::Label* BarLabel(CurrenciesFeature& currencies) override;

 private:
  void AddAmount(int64_t value, const std::string& source);
  bool BuyFromInt(int value) { return Buy(value); }

  AnalyticsFeature* _analyticsFeature = nullptr;
  HapticFeature* _hapticFeature = nullptr;
  IDailyTaskProgress* _dailyTaskFeature = nullptr;
};

}  // namespace game
