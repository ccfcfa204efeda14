/*
 * Registers the recycle room's controllers, configurations and analytics with the type registry in
 * a single call. A new type of the room has to join this chain for the call to register it;
 * NumberGroup, a plain struct held by its provider, is not in it.
 */
#include "game/shelter/recycler/RecyclerTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/shelter/recycler/ConveyorController.h"
#include "game/shelter/recycler/NumberGroupSetupProvider.h"
#include "game/shelter/recycler/RecyclerGeneralConfig.h"
#include "game/shelter/recycler/RecyclerLogic.h"
#include "game/shelter/recycler/RecyclerSetup.h"
#include "game/shelter/recycler/TruckAnalytics.h"

namespace game {

void RegisterRecyclerTypes(engine::TypeRegistry& types) {
  types.Add<RecyclerGeneralConfig>().Add<RecyclerLogic>().Add<RecyclerLogic_SetupByConfigController>();
  types.Add<SetupStackAndSpawnByConfigController>().Add<ConveyorConfig>().Add<ConveyorController>();
  types.Add<RecycleOrderConfig>().Add<NumberGroupSetupProvider>().Add<RecyclerTutorialBoxCountController>();
  types.Add<TruckAnalytics>();
}

}  // namespace game
