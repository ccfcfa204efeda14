#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the star level's assets and components known to content by name.
void RegisterStarLevelTypes(engine::TypeRegistry& types);

}  // namespace game
