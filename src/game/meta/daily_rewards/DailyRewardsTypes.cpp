/*
 * Adds the daily-reward models, feature, popup, calendar components and manager to the engine's
 * type registry in a single call, so a new type of this group has to join one of these chains.
 */
#include "game/meta/daily_rewards/DailyRewardsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/meta/daily_rewards/DailyRewardFeature.h"
#include "game/meta/daily_rewards/DailyRewardManager.h"
#include "game/meta/daily_rewards/DailyRewardPad.h"
#include "game/meta/daily_rewards/DailyRewardsController.h"

namespace game {

void RegisterDailyRewardsTypes(engine::TypeRegistry& types) {
  types.Add<DailyRewardsPopupModel>().Add<DailyRewardRewardConfig>().Add<DailyRewardConfig>();
  types.Add<DailyRewardFeature>().Add<DailyRewardsController>().Add<DailyRewardPad>().Add<DailyRewardGroup>();
  types.Add<DailyRewardManager>();
}

}  // namespace game
