#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the carries, item givers and getters nameable by content.
void RegisterCarryTypes(engine::TypeRegistry& types);

}  // namespace game
