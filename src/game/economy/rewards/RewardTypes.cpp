/*
 * Registers the reward formulas, manager, labels and number manipulator in one chained call; a
 * further type that content has to find by name needs its own Add here.
 */
#include "game/economy/rewards/RewardTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/rewards/MoneyText.h"
#include "game/economy/rewards/NumbersManipulator.h"
#include "game/economy/rewards/RewardManager.h"

namespace game {

void RegisterRewardTypes(engine::TypeRegistry& types) {
  types.Add<RewardCalculateConfig>()
      .Add<RewardCalculateGroup>()
      .Add<RewardManagerConfig>()
      .Add<RewardManager>()
      .Add<MoneyText>()
      .Add<MoneyBagRewardText>()
      .Add<NumbersManipulatorConfig>()
      .Add<NumbersManipulator>();
}

}  // namespace game
