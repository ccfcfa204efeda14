/*
 * Adds the spawning configuration and the five component types of this folder to the type
 * registry, so that a single call makes their Describe schemas known to the engine.
 */
#include "game/shelter/spawning/SpawningTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/shelter/spawning/HoboWithNeeds.h"
#include "game/shelter/spawning/HoboWithNeedsController.h"
#include "game/shelter/spawning/OptimizedBotSpawner.h"
#include "game/shelter/spawning/SetBotEvents.h"
#include "game/shelter/spawning/SetupHoboWithNeeds.h"

namespace game {

void RegisterSpawningTypes(engine::TypeRegistry& types) {
  types.Add<HoboWithNeedsConfig>();
  types.Add<SetBotEvents>().Add<OptimizedBotSpawner>().Add<HoboWithNeedsController>();
  types.Add<SetupHoboWithNeeds>().Add<HoboWithNeeds>();
}

}  // namespace game
