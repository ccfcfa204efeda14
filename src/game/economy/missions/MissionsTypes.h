#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds the scripted mission and mini-level components that content may name.
void RegisterMissionsTypes(engine::TypeRegistry& types);

}  // namespace game
