/*
 * Adds seven types to the registry the caller passes in, the popup's model, controller and manager
 * in the first chain and the star and level classes in the second.
 */
#include "game/meta/level_rewards/LevelRewardsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/meta/level_rewards/LevelRestartProvider.h"
#include "game/meta/level_rewards/LevelUpPopupController.h"
#include "game/meta/level_rewards/LevelUpUIManager.h"
#include "game/meta/level_rewards/XPManager.h"

namespace game {

void RegisterLevelRewardsTypes(engine::TypeRegistry& types) {
  types.Add<LevelUpRewardsPopupModel>().Add<LevelUpPopupController>().Add<LevelUpUIManager>();
  types.Add<StarsConfig>().Add<XPManager>().Add<LevelRestartProvider>().Add<StarAnimationFeature>();
}

}  // namespace game
