#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the tutorial stages, the pointing hand and the celebrity overlay nameable by content.
void RegisterTutorialTypes(engine::TypeRegistry& types);

}  // namespace game
