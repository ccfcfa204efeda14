#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the daily rewards: their models, the feature, the popup and the calendar's pads.
void RegisterDailyRewardsTypes(engine::TypeRegistry& types);

}  // namespace game
