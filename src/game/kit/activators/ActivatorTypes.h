#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the activators, zones, pads and their tags nameable by content.
void RegisterActivatorTypes(engine::TypeRegistry& types);

}  // namespace game
