#pragma once

#include <cstdint>

#include "engine/scene/EventList.h"
#include "game/economy/currencies/CurrencyManagerBase.h"

namespace game {

class AnalyticsFeature;
class IPlayerProgression;

/// The tokens, the meta currency kept per player that buys the player's progression. One
/// manager lives for the run; a token add (of the value's magnitude) is saved, then player
/// progression checks whether its next level is now affordable; a spend is all-or-nothing.
class TokenManager : public CurrencyManagerBase {
 public:
  /// Raised after each add with the value as passed, its sign kept.
  engine::EventList<int> OnAddToken;
  /// Raised after each successful spend.
  engine::EventList<> onGiveToken;

  static TokenManager* BaseInstance(engine::World& world);

  uint64_t Value() const { return balance_; }
  engine::Label* TokenText() const { return barLabel_.Get(); }

  void Add(int value);
  /// Truncated toward zero (saturating; not-a-number is 0).
  void Add(float value);
  void Add(uint32_t value);
  bool Buy(uint32_t value);
  bool Buy(int value) { return Buy(static_cast<uint32_t>(value)); }
  bool Buy(uint64_t price);

  void SetCount(uint64_t count) override;

  void OnCreated() override;

  static void Describe(engine::Schema<TokenManager>& manager);

 protected:
  engine::Label* BarLabel(CurrenciesFeature& currencies) override;

 private:
  void AddAmount(int64_t value);
  bool BuyFromInt(int value) { return Buy(value); }

  AnalyticsFeature* _analyticsFeature = nullptr;
  IPlayerProgression* _playerProgressionFeature = nullptr;
};

}  // namespace game
