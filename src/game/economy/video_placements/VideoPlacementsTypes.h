#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the money-bag pads, their mover and the buying helper nameable by content.
void RegisterVideoPlacementsTypes(engine::TypeRegistry& types);

}  // namespace game
