#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the haptic manager and the scene component that forwards to it.
void RegisterHapticTypes(engine::TypeRegistry& types);

}  // namespace game
