#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds the save components that content may name.
void RegisterSaveTypes(engine::TypeRegistry& types);

}  // namespace game
