#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the vehicle, capacity and crew boosts and the boost zones.
void RegisterBoostsTypes(engine::TypeRegistry& types);

}  // namespace game
