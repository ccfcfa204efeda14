#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the helper components that content may name.
void RegisterHelperTypes(engine::TypeRegistry& types);

}  // namespace game
