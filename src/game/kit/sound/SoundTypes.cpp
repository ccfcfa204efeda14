/*
 * Adds both sound-settings components to the registry in one chained call.
 */
#include "game/kit/sound/SoundTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/kit/sound/SoundSettingsWithButtons.h"
#include "game/kit/sound/SoundSettingsWithSliders.h"

namespace game {

void RegisterSoundTypes(engine::TypeRegistry& types) {
  types.Add<SoundSettingsWithButtons>().Add<SoundSettingsWithSliders>();
}

}  // namespace game
