#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the offer banner, its offers and view, and the proposal popup nameable by content.
void RegisterOffersTypes(engine::TypeRegistry& types);

}  // namespace game
