/*
 * Hands the showcase's reward, model, element, popup and feature types to the engine's type
 * registry through chained Add calls, and keeps no state of its own.
 */
#include "game/meta/showcase/ShowcaseTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/meta/showcase/OfferRewards.h"
#include "game/meta/showcase/PurchaseRewardFeature.h"
#include "game/meta/showcase/PurchaseShowcaseController.h"

namespace game {

void RegisterShowcaseTypes(engine::TypeRegistry& types) {
  types.Add<PurchaseReward>().Add<CurrenciesPurchaseReward>().Add<EffectTypeReward>();
  types.Add<PurchaseShowcaseModel>().Add<PurchaseShowcaseElement>().Add<PurchaseShowcaseController>();
  types.Add<PurchaseRewardFeature>();
}

}  // namespace game
