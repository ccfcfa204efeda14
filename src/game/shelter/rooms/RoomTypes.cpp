/*
 * Adds the room classes and both configs to the registry the caller passes. RoomIncomeConfig is
 * known here through RoomController.h, and RoomTipsConfig through RoomTipsSetupController.h.
 */
#include "game/shelter/rooms/RoomTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/kit/actions/Work.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/rooms/RoomTipsSetupController.h"
#include "game/shelter/rooms/TipsCollector.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

void RegisterRoomTypes(engine::TypeRegistry& types) {
  types.Add<RoomIncomeConfig>().Add<RoomController>().Add<RoomTipsConfig>();
  types.Add<RoomTipsSetupController>().Add<TipsCollector>();
}

}  // namespace game
