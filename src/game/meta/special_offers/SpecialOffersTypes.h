#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the special offers, their shop cards, the situational show and its gate.
void RegisterSpecialOffersTypes(engine::TypeRegistry& types);

}  // namespace game
