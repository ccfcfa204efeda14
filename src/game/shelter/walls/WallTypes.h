/*
 * Declares the single entry point that registers the wall types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterWallTypes(engine::TypeRegistry& types);

}  // namespace game
