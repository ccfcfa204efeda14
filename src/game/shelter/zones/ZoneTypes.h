#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the need-service zones, the hobos' route and the reception pads.
void RegisterZoneTypes(engine::TypeRegistry& types);

}  // namespace game
