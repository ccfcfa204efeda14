#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the scripted actions, spawners, work points and the damage kit.
void RegisterActionTypes(engine::TypeRegistry& types);

}  // namespace game
