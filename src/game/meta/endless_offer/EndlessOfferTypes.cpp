/*
 * Hands the registry six types in two chains, the configs and model first, then the classes that
 * work with them; `RaritySpriteEntry`, held by value in the model, is not among them.
 */
#include "game/meta/endless_offer/EndlessOfferTypes.h"

#include "engine/content/Assets.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/meta/endless_offer/EndlessOfferController.h"
#include "game/meta/endless_offer/EndlessOfferFeature.h"

namespace game {

void RegisterEndlessOfferTypes(engine::TypeRegistry& types) {
  types.Add<EndlessOfferRewardConfig>().Add<EndlessOfferChestRewardConfig>().Add<EndlessOfferModel>();
  types.Add<EndlessOfferFeature>().Add<EndlessOfferController>().Add<EndlessOffer_Offer>();
}

}  // namespace game
