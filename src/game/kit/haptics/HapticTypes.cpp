/*
 * Adds the three haptic components to the type registry in one chain; HapticFeature, a
 * BaseFeature, is not among them.
 */
#include "game/kit/haptics/HapticTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/kit/haptics/HapticActivator.h"
#include "game/kit/haptics/HapticManager.h"
#include "game/kit/haptics/HapticSwitch.h"

namespace game {

void RegisterHapticTypes(engine::TypeRegistry& types) {
  types.Add<HapticManager>().Add<HapticActivator>().Add<HapticSwitch>();
}

}  // namespace game
