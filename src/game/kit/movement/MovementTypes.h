#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the movement components and assets that content may name.
void RegisterMovementTypes(engine::TypeRegistry& types);

}  // namespace game
