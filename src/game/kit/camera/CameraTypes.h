#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the camera director, its helper and its asset for content.
void RegisterCameraTypes(engine::TypeRegistry& types);

}  // namespace game
