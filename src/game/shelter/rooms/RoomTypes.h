#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the rooms, their income and their tips.
void RegisterRoomTypes(engine::TypeRegistry& types);

}  // namespace game
