#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the popup framework's types that content names, with the interface components
/// that the runtime interface's templates are made of.
void RegisterPopupTypes(engine::TypeRegistry& types);

}  // namespace game
