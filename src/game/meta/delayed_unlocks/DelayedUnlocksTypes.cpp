/*
 * Adds the config, feature, controller and tween types of the delayed unlocks, the settings corner
 * and the loading overlay to the registry it is given, in one call, and keeps no state of its own.
 */
#include "game/meta/delayed_unlocks/DelayedUnlocksTypes.h"

#include "engine/content/Assets.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/meta/delayed_unlocks/DelayedUnlockerFeature.h"
#include "game/meta/delayed_unlocks/LoadingScreen.h"
#include "game/meta/delayed_unlocks/SettingsFeature.h"

namespace game {

void RegisterDelayedUnlocksTypes(engine::TypeRegistry& types) {
  types.Add<DelayedUnlockerConfig>().Add<DelayedUnlockerFeature>();
  types.Add<SettingsFeature>().Add<SettingsController>();
  types.Add<LoadingScreenFeature>()
      .Add<LoadingScreenTween>()
      .Add<LoadingScreenController>()
      .Add<LoadingCircleController>();
}

}  // namespace game
