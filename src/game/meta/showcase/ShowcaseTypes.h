#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the offer rewards, the reward feature and the reward showcase.
void RegisterShowcaseTypes(engine::TypeRegistry& types);

}  // namespace game
