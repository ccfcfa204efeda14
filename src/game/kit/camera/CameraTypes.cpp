/*
 * Adds the camera config, the director and its button helper to the given type registry.
 */
#include "game/kit/camera/CameraTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/kit/camera/CameraManager.h"

namespace game {

void RegisterCameraTypes(engine::TypeRegistry& types) {
  types.Add<CameraConfig>().Add<CameraManager>().Add<CameraManagerHelper>();
}

}  // namespace game
