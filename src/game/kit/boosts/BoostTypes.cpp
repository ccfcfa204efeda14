/*
 * Adds the stats data, the stats component and their saver to the type registry.
 */
#include "game/kit/boosts/BoostTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/kit/boosts/Save_Load_Stats.h"
#include "game/kit/boosts/Stats.h"

namespace game {

void RegisterBoostTypes(engine::TypeRegistry& types) {
  types.Add<StatsData>().Add<Stats>().Add<Save_Load_Stats>();
}

}  // namespace game
