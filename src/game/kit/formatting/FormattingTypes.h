#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the number and text components that content may name.
void RegisterFormattingTypes(engine::TypeRegistry& types);

}  // namespace game
