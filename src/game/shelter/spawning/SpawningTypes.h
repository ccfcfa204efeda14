/*
 * Declares the one call that registers the spawning types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSpawningTypes(engine::TypeRegistry& types);

}  // namespace game
