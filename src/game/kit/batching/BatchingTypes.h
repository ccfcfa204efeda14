#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the mesh-merging and batching components that content may name.
void RegisterBatchingTypes(engine::TypeRegistry& types);

}  // namespace game
