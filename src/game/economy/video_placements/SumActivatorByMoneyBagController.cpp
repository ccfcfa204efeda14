/*
 * Copies the current money-bag value into the pad on the same object whenever UpdateReward is
 * called.
 */
#include "game/economy/video_placements/SumActivatorByMoneyBagController.h"

#include "game/economy/rewards/RewardsValueFeature.h"

namespace game {

void SumActivatorByMoneyBagController::UpdateReward() {
  RV_ActivatorBySum* pad = _component.Get();
  if (pad == nullptr || _rewardsValueFeature == nullptr) return;
  // Changes only the pending bonus; the pad's look and the amount it pays stay until they are next
  // updated.
  pad->moneyBonus = _rewardsValueFeature->MoneyBagValue();
}

void SumActivatorByMoneyBagController::Describe(
    engine::Schema<SumActivatorByMoneyBagController>& controller) {
  controller.Base<engine::Component>()
      .Service(&SumActivatorByMoneyBagController::_rewardsValueFeature)
      .Operation("UpdateReward", &SumActivatorByMoneyBagController::UpdateReward);
}

}  // namespace game
