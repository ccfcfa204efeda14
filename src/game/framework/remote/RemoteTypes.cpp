/*
 * Adds two types to the registry it is given, the config first and then the component that holds a
 * pointer to it.
 */
#include "game/framework/remote/RemoteTypes.h"

#include "engine/reflect/Schema.h"
#include "engine/scene/Services.h"
#include "game/framework/remote/RemoteConfigAssetsConfig.h"
#include "game/framework/remote/RemoteConfigAssetsController.h"

namespace game {

void RegisterRemoteTypes(engine::TypeRegistry& types) {
  types.Add<RemoteConfigAssetsConfig>().Add<RemoteConfigAssetsController>();
}

}  // namespace game
