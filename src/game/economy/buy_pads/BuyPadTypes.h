#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the buy pads and the purchase sequence nameable by content.
void RegisterBuyPadTypes(engine::TypeRegistry& types);

}  // namespace game
