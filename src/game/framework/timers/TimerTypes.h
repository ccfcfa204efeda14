#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds the timer components that content may name.
void RegisterTimerTypes(engine::TypeRegistry& types);

}  // namespace game
