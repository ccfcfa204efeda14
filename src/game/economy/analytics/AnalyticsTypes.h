#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds the analytics components and assets that content may name.
void RegisterAnalyticsTypes(engine::TypeRegistry& types);

}  // namespace game
