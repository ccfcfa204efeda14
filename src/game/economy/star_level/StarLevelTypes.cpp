/*
 * Registers the star level's model, bar controller and spawner with the type registry, so that
 * content can create them by name.
 */
#include "game/economy/star_level/StarLevelTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/star_level/LevelStarsController.h"
#include "game/economy/star_level/StarLevelModel.h"
#include "game/economy/star_level/UICollectiblesSpawner.h"

namespace game {

void RegisterStarLevelTypes(engine::TypeRegistry& types) {
  types.Add<StarLevelModel>().Add<LevelStarsController>().Add<UICollectiblesSpawner>();
}

}  // namespace game
