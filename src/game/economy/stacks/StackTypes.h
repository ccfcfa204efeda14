#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the object stacks, their savers, sliders and event relays nameable by content.
void RegisterStackTypes(engine::TypeRegistry& types);

}  // namespace game
