#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the level-up rewards: the popup and its model, the shelter's manager, the scene's
/// own star counter and the reset handler.
void RegisterLevelRewardsTypes(engine::TypeRegistry& types);

}  // namespace game
