#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the stats components and assets that content may name.
void RegisterBoostTypes(engine::TypeRegistry& types);

}  // namespace game
