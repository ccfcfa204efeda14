/*
 * Declares the single entry point that registers the room upgrade types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterUpgradeTypes(engine::TypeRegistry& types);

}  // namespace game
