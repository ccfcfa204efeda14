/*
 * Hands both fade types to the caller's registry in one chain, the settings model before the
 * marker.
 */
#include "game/kit/fade/FadeTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/kit/fade/FadeObjectsSettingsModel.h"
#include "game/kit/fade/FadingObjectController.h"

namespace game {

void RegisterFadeTypes(engine::TypeRegistry& types) {
  types.Add<FadeObjectsSettingsModel>().Add<FadingObjectController>();
}

}  // namespace game
