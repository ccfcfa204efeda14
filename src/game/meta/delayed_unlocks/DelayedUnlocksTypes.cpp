#include "game/meta/delayed_unlocks/DelayedUnlocksTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/meta/delayed_unlocks/DelayedUnlockerFeature.h"
#include "game/meta/delayed_unlocks/SettingsFeature.h"

namespace game {

void RegisterDelayedUnlocksTypes(engine::TypeRegistry& types) {
  types.Add<DelayedUnlockerConfig>().Add<DelayedUnlockerFeature>();
  types.Add<SettingsFeature>().Add<SettingsController>();
}

}  // namespace game
