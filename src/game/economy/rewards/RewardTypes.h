#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the reward formulas, the reward manager and the money labels known to content by name.
void RegisterRewardTypes(engine::TypeRegistry& types);

}  // namespace game
