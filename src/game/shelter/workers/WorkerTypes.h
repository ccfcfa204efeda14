#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the hired workers of the rooms, the shuttles and the workers' stat upgrades.
void RegisterWorkerTypes(engine::TypeRegistry& types);

}  // namespace game
