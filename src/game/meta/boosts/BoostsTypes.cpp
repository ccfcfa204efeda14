/*
 * Hands the boost classes of this folder to the engine's type registry, as one chained list per
 * family: vehicle boosts, worker capacity, player capacity, then the zones and the boost test
 * script.
 */
#include "game/meta/boosts/BoostsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/meta/boosts/BoostZones.h"
#include "game/meta/boosts/CapacityBoosts.h"
#include "game/meta/boosts/SpeedBoostControllers.h"
#include "game/meta/boosts/SpeedBoostFeature.h"

namespace game {

void RegisterBoostsTypes(engine::TypeRegistry& types) {
  types.Add<SpeedBoostFeature>().Add<SpeedBoostController>().Add<SpeedBoostActivatorController>();
  types.Add<SpeedBoostBannerController>().Add<SpeedBoostTimerController>().Add<TestPermaBoostButton>();
  // The config is registered along with the feature and the controller that reads it.
  types.Add<WorkerCapacityBoostConfig>()
      .Add<WorkerCapacityBoostFeature>()
      .Add<WorkerCapacityBoostController>();
  types.Add<PlayerCapacityBoostFeature>().Add<PlayerCapacityBoostController>();
  types.Add<ColliderRadiusBoost>().Add<MoveRadiusWithPlayer>().Add<SetupClearingZoneRefferences>();
  types.Add<SetupTipsPickZone>().Add<PlayerBoostTestingScript>();
}

}  // namespace game
