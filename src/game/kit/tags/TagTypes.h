#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the tag types nameable by content.
void RegisterTagTypes(engine::TypeRegistry& types);

}  // namespace game
