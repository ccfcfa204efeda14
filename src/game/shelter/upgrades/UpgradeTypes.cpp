/*
 * Registers the room data type and the components of the room upgrade chooser with the type
 * registry, so that a caller needs just one call.
 */
#include "game/shelter/upgrades/UpgradeTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/shelter/upgrades/RoomUpgradeController.h"
#include "game/shelter/upgrades/RoomUpgradeData.h"
#include "game/shelter/upgrades/UIUpgradeCard.h"
#include "game/shelter/upgrades/UIUpgradeManager.h"

namespace game {

void RegisterUpgradeTypes(engine::TypeRegistry& types) {
  types.Add<RoomData>();
  types.Add<RoomUpgradeController>().Add<RoomUpgradeData>().Add<UIUpgradeCard>().Add<UIUpgradeManager>();
}

}  // namespace game
