/*
 * Adds the carry components to the type registry in two chained statements.
 */
#include "game/economy/carry/CarryTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/carry/CapacityData.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/carry/CarryIndicator.h"
#include "game/economy/carry/Carry_Save_Load.h"
#include "game/economy/carry/ObjectDispenser.h"
#include "game/economy/carry/ObjectGetter.h"
#include "game/economy/carry/PickUp.h"

namespace game {

void RegisterCarryTypes(engine::TypeRegistry& types) {
  types.Add<CarryingObject>().Add<Carry>().Add<Carry_Save_Load>().Add<CapacityData>();
  // TrashCan is declared in ObjectGetter.h beside its base, which is why it has no include of its
  // own above.
  types.Add<ObjectDispenser>().Add<ObjectGetter>().Add<TrashCan>().Add<PickUp>().Add<CarryIndicator>();
}

}  // namespace game
