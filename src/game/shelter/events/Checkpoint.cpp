/*
 * Works out money rewards for a list of checkpoints from one shared money-bag value.
 */
#include "game/shelter/events/Checkpoint.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/kit/helpers/NumbersExtended.h"

namespace game {

void UpdateRewardsFromMoneyBag(std::vector<Checkpoint>& checkpoints, int moneyBag,
                               std::string_view logPrefix) {
  if (moneyBag <= 0) return;
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    Checkpoint& checkpoint = checkpoints[i];
    float scaled = checkpoint.coeff * static_cast<float>(moneyBag);
    // A coefficient of 0.4 and a bag of 1234 give 493.6, rounded to 500; the saturating cast holds
    // a product too large for an int at the int's limit.
    checkpoint.reward = engine::SaturatingCast<int>(NumbersExtended::RoundToNearest(scaled, 100.0f));
    engine::Log::Info("{}Checkpoint {}: Coeff = {}, Reward = {}, MoneyBagValue = {}", logPrefix, i,
                      checkpoint.coeff, checkpoint.reward, moneyBag);
  }
}

}  // namespace game
