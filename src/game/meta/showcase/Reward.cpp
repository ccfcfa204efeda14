/*
 * Pays one currency reward by adding its amount to the manager that matches the currency's type.
 */
#include "game/meta/showcase/Reward.h"

#include "engine/core/Numbers.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"

namespace game {

void Reward::Apply(engine::World& world, bool multiplied) const {
  // A missing currency, or a world without the matching manager, pays nothing.
  if (!currency) return;
  // Amount 300 with Multiplier 2 adds 600 when multiplied and 300 otherwise; 1500000000 doubled
  // stops at 2147483647.
  const int amount = engine::SaturatingMul32(multiplied ? Multiplier : 1, Amount);
  switch (currency->Type) {
    case Enums::CurrencyType::soft:
      if (MoneyManager* money = MoneyManager::BaseInstance(world)) money->Add(amount, MoneySourceType::Other);
      break;
    case Enums::CurrencyType::hard:
      if (CurrencyManager* gems = CurrencyManager::BaseInstance(world)) gems->Add(amount, "LevelUp Reward");
      break;
    case Enums::CurrencyType::token:
      if (TokenManager* tokens = TokenManager::BaseInstance(world)) tokens->Add(amount);
      break;
  }
}

}  // namespace game
