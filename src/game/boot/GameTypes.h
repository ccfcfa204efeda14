#pragma once

namespace engine {
class World;
}

namespace game {

/// Registers every type that content may name, so that scenes and the content checker can
/// find them by name before any code has touched them.
void RegisterGameTypes(engine::World& world);

}  // namespace game
