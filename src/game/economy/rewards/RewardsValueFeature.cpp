/*
 * Each setter stores the value before raising its signal, so listeners that read the feature back
 * see the new one.
 */
#include "game/economy/rewards/RewardsValueFeature.h"

#include <algorithm>

namespace game {

void RewardsValueFeature::SetAnchorValue(int value) {
  if (value == _anchorValue) return;
  _anchorValue = value;
  OnAnchorValueChange.Raise(value);
}

// The floor applies on reading only: a stored 3 reads as 10, while the signal carried 3.
int RewardsValueFeature::MoneyBagValue() const { return std::max(_moneyBagReward, MinMoneyBag); }

void RewardsValueFeature::SetMoneyBagValue(int value) {
  if (value == _moneyBagReward) return;
  _moneyBagReward = value;
  OnMoneyBagRewardChange.Raise(value);
}

}  // namespace game
