/*
 * Adds the config, point and clearing types to the registry in one call. Point is added before the
 * classes derived from it, and PreEventPoint before the dispenser built on it; a new point type
 * joins the list here.
 */
#include "game/shelter/points/PointTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/kit/actions/Work.h"
#include "game/shelter/points/ClearingProvider.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"
#include "game/shelter/points/PointWithRadius.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

void RegisterPointTypes(engine::TypeRegistry& types) {
  types.Add<EventPointConfig>().Add<Point>().Add<PointWithActicator>().Add<PointWithRadius>();
  types.Add<PreEventPoint>().Add<ObjectDispenserPreEventPoint>().Add<EventPoint>();
  types.Add<ClearingProvider>().Add<ClearingResult>();
}

}  // namespace game
