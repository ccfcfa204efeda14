#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the service points: queue places, stations, pre-points and clearing pads.
void RegisterPointTypes(engine::TypeRegistry& types);

}  // namespace game
