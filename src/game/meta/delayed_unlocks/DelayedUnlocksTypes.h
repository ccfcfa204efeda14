#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the delayed unlocks and the settings corner.
void RegisterDelayedUnlocksTypes(engine::TypeRegistry& types);

}  // namespace game
