/*
 * Registers the automatic wall processor and the manual wall combiner as component types.
 */
#include "game/shelter/walls/WallTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/shelter/walls/RoomWallProcessor.h"

namespace game {

void RegisterWallTypes(engine::TypeRegistry& types) {
  types.Add<RoomWallProcessor>().Add<RoomMeshCombiner>();
}

}  // namespace game
