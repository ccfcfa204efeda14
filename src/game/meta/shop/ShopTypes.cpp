/*
 * Adds the shop's feature, model and popup controller to the type registry, then its card and
 * label components.
 */
#include "game/meta/shop/ShopTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/meta/shop/PurchasePanel.h"
#include "game/meta/shop/ShopController.h"
#include "game/meta/shop/ShopFeature.h"
#include "game/meta/shop/ShopPopupModel.h"

namespace game {

void RegisterShopTypes(engine::TypeRegistry& types) {
  types.Add<ShopFeature>().Add<ShopPopupModel>().Add<ShopController>();
  types.Add<PurchasePanel>().Add<AdsPurchasePanel>().Add<TextUpdater>();
}

}  // namespace game
