/*
 * Adds the offline income model, feature, popup controller and scene manager to the registry in
 * one chained call, so a caller needs just this function.
 */
#include "game/meta/offline_income/OfflineIncomeTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/meta/offline_income/OfflineIncomeController.h"
#include "game/meta/offline_income/OfflineIncomeFeature.h"
#include "game/meta/offline_income/OfflineIncomeManager.h"

namespace game {

void RegisterOfflineIncomeTypes(engine::TypeRegistry& types) {
  types.Add<OfflineIncomeModel>()
      .Add<OfflineIncomeFeature>()
      .Add<OfflineIncomeController>()
      .Add<OfflineIncomeManager>();
}

}  // namespace game
