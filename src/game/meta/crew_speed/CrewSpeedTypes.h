#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the crew speed feature, so that the container can fill its services.
void RegisterCrewSpeedTypes(engine::TypeRegistry& types);

}  // namespace game
