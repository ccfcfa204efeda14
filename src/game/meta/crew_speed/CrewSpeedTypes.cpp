/*
 * Adds BotsSpeedFeature alone to the type registry it is given.
 */
#include "game/meta/crew_speed/CrewSpeedTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/meta/crew_speed/BotsSpeedFeature.h"

namespace game {

void RegisterCrewSpeedTypes(engine::TypeRegistry& types) { types.Add<BotsSpeedFeature>(); }

}  // namespace game
