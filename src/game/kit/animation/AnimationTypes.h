#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the animator-parameter setters and the clip event dispatcher.
void RegisterAnimationTypes(engine::TypeRegistry& types);

}  // namespace game
