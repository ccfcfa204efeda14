#pragma once

#include "engine/core/Signal.h"
#include "game/framework/core/BaseFeature.h"

namespace game {

/// The reward values of the current shelter, kept for the whole run: the anchor value (the
/// price of the next buy pad) and the money-bag reward that offers, hints and events pay or
/// multiply. Each shelter's reward manager recomputes them; until it does, the last shelter's
/// stand. The money bag never reads below `MinMoneyBag`.
class RewardsValueFeature : public BaseFeature<> {
 public:
  static constexpr int MinMoneyBag = 10;

  engine::Signal<int> OnAnchorValueChange;
  engine::Signal<int> OnMoneyBagRewardChange;

  int AnchorValue() const { return _anchorValue; }
  /// Stores a new anchor value and says so; the same value changes nothing.
  void SetAnchorValue(int value);
  int MoneyBagValue() const;
  /// Stores a new money-bag reward and says so; the same value changes nothing.
  void SetMoneyBagValue(int value);
  int GetMoneyBagValue() const { return MoneyBagValue(); }

  static void Describe(engine::Schema<RewardsValueFeature>& feature) { feature.Base<BaseFeature<>>(); }

 private:
  int _anchorValue = 10;
  int _moneyBagReward = 10;
};

}  // namespace game
