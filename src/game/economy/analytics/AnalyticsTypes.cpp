/*
 * Chains one Add call per type on the registry: the UI interaction config, then the two analytics
 * controllers.
 */
#include "game/economy/analytics/AnalyticsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/analytics/AnalyticsController.h"
#include "game/economy/analytics/UiInteractionController.h"

namespace game {

void RegisterAnalyticsTypes(engine::TypeRegistry& types) {
  types.Add<UiInteractionConfig>().Add<UiInteractionController>().Add<AnalyticsController>();
}

}  // namespace game
