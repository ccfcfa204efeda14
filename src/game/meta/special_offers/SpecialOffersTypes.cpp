/*
 * Adds the offer popup, its shop card and the situational show's types to the registry; a further
 * type needs its own Add here.
 */
#include "game/meta/special_offers/SpecialOffersTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/meta/special_offers/SituationalShowFeature.h"
#include "game/meta/special_offers/SpecialOfferController.h"
#include "game/meta/special_offers/SpecialOfferPanel.h"

namespace game {

void RegisterSpecialOffersTypes(engine::TypeRegistry& types) {
  types.Add<SpecialOfferController>().Add<SpecialOfferPanel>().Add<SituationalShowFeature>();
  types.Add<ShowOfferConfig>().Add<ShowOfferController>();
}

}  // namespace game
