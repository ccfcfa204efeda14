/*
 * Declares the one call that registers the recycle room's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterRecyclerTypes(engine::TypeRegistry& types);

}  // namespace game
