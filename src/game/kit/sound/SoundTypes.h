#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the two sound-settings components.
void RegisterSoundTypes(engine::TypeRegistry& types);

}  // namespace game
