#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the endless offer: its model and cards, its feature, popup and slots.
void RegisterEndlessOfferTypes(engine::TypeRegistry& types);

}  // namespace game
