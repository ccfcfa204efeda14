/*
 * Adds the notice and offer timer components to the engine's type registry in one chained call, so
 * that content can refer to them.
 */
#include "game/framework/timers/TimerTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/framework/timers/SpawnNotifyController.h"
#include "game/framework/timers/TimersByOffersController.h"

namespace game {

void RegisterTimerTypes(engine::TypeRegistry& types) {
  types.Add<SpawnNotifyController>().Add<TimersByOffersController>();
}

}  // namespace game
