#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the delayed unlocks, the loading screen and the settings corner.
void RegisterDelayedUnlocksTypes(engine::TypeRegistry& types);

}  // namespace game
