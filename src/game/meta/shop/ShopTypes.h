#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the shop, its model, its cards and its labels.
void RegisterShopTypes(engine::TypeRegistry& types);

}  // namespace game
