/*
 * Adds the configuration and component types of the developer tools and the debugging helpers to
 * the registry passed in, through chained calls, so a further type needs its own Add here.
 */
#include "game/meta/dev_tools/DevToolsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/meta/delayed_unlocks/DelayedUnlockerFeature.h"
#include "game/meta/dev_tools/DebugComponents.h"
#include "game/meta/dev_tools/DevToolsController.h"

namespace game {

void RegisterDevToolsTypes(engine::TypeRegistry& types) {
  types.Add<DevToolsConfig>().Add<DevToolsController>();
  types.Add<FpsCounterConfig>().Add<FpsCounterController>().Add<TimeScaleChanger>().Add<Vex_CursorScript>();
  types.Add<MaterialCollector>().Add<Note>().Add<DebugResetSaves>().Add<CLICK>();
}

}  // namespace game
