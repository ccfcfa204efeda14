#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the fade's settings model and the marker that fading objects carry.
void RegisterFadeTypes(engine::TypeRegistry& types);

}  // namespace game
