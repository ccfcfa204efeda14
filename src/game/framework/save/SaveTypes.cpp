/*
 * Registers the save components with the type registry in one chained call, the shared base
 * `Save_LoadBase` first and then the concrete components.
 */
#include "game/framework/save/SaveTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/framework/save/Save_LoadActivator.h"
#include "game/framework/save/Save_LoadBase.h"
#include "game/framework/save/Save_LoadController.h"
#include "game/framework/save/Save_Load_DeleteKeys.h"

namespace game {

void RegisterSaveTypes(engine::TypeRegistry& types) {
  types.Add<Save_LoadBase>().Add<Save_LoadController>().Add<Save_LoadActivator>().Add<Save_Load_DeleteKeys>();
}

}  // namespace game
