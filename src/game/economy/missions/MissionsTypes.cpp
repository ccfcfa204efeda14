/*
 * Registers the two concrete step classes; their shared base is abstract and is not added.
 */
#include "game/economy/missions/MissionsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/missions/AnalitycsMission.h"

namespace game {

void RegisterMissionsTypes(engine::TypeRegistry& types) {
  types.Add<AnalitycsMission>().Add<AnalitycsMiniLevel>();
}

}  // namespace game
