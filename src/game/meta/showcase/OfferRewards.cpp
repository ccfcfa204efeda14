/*
 * Totals one currency type across a reward's entries, skipping entries without a currency and
 * saturating on overflow.
 */
#include "game/meta/showcase/OfferRewards.h"

#include "engine/core/Numbers.h"

namespace game {

int CurrenciesPurchaseReward::GetRewardAmount(Enums::CurrencyType type) const {
  int sum = 0;
  for (const Reward& reward : currencies) {
    if (reward.currency && reward.currency->Type == type) sum = engine::SaturatingAdd32(sum, reward.Amount);
  }
  return sum;
}

}  // namespace game
