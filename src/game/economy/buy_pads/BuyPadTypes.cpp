/*
 * Registers the pad, its saver, the purchase sequence, their configs and the staff interstitial
 * controller in one chain; a further type that content should name needs its own Add.
 */
#include "game/economy/buy_pads/BuyPadTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/buy_pads/BuyControllerData.h"
#include "game/economy/buy_pads/BuyingManager.h"
#include "game/economy/buy_pads/StaffHireOrUpgradeInterstitialController.h"

namespace game {

void RegisterBuyPadTypes(engine::TypeRegistry& types) {
  types.Add<BuyControllerConfig>()
      .Add<BuyingManagerConfig>()
      .Add<BuyController>()
      .Add<BuyControllerData>()
      .Add<BuyingManager>()
      .Add<StaffHireOrUpgradeInterstitialController>();
}

}  // namespace game
