/*
 * Turns the popup model's parallel per-currency lists into one ordered list of rewards, looking
 * each currency up in the world's registry.
 */
#include "game/meta/level_rewards/LevelUpModels.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/currency_bar/CurrencyRegistry.h"

namespace game {

void LevelUpRewardsPopupModel::SyncRewardsFromRemoteConfig(engine::World& world) {
  // Cleared first, so that a second sync does not double the rewards.
  Rewards.clear();
  const size_t n =
      std::max({HardCurrencyRewards.size(), SoftCurrencyRewards.size(), TokenCurrencyRewards.size()});
  auto add = [&](Enums::CurrencyType type, int amount, int multiplier) {
    auto currency = CurrencyRegistry::GetCurrencyByType(world, type);
    if (!currency) {
      engine::Log::Warning("Currency of type {} not found in registry.", static_cast<int>(type));
      return;
    }
    Reward reward;
    reward.currency = currency;
    reward.Amount = amount;
    reward.Multiplier = multiplier;
    Rewards.push_back(reward);
  };
  for (size_t i = 0; i < n; ++i) {
    // The lists may differ in length, and the longest sets the row count. Hard {5}, soft {100,
    // 200} and multipliers {2} give hard 5 and soft 100 with 2, then soft 200 with 1.
    const int multiplier = i < Multipliers.size() ? Multipliers[i] : 1;
    if (i < HardCurrencyRewards.size()) add(Enums::CurrencyType::hard, HardCurrencyRewards[i], multiplier);
    if (i < SoftCurrencyRewards.size()) add(Enums::CurrencyType::soft, SoftCurrencyRewards[i], multiplier);
    if (i < TokenCurrencyRewards.size()) add(Enums::CurrencyType::token, TokenCurrencyRewards[i], multiplier);
  }
}

}  // namespace game
