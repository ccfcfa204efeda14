/*
 * Registers the types of the video placements with the type registry, in chained calls grouped by
 * purpose: the mover with its settings and shown part, the money bag, the two controllers that
 * feed the pad and unlock the mover, and the buying helper.
 */
#include "game/economy/video_placements/VideoPlacementsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/video_placements/BuyingHelper.h"
#include "game/economy/video_placements/BuyingHelperManager.h"
#include "game/economy/video_placements/MoneyBagType.h"
#include "game/economy/video_placements/MoveToClosestPointBehind.h"
#include "game/economy/video_placements/MoveToClosestPointBehindConfig.h"
#include "game/economy/video_placements/RV_ActivatorBySum.h"
#include "game/economy/video_placements/ShowObject.h"
#include "game/economy/video_placements/SumActivatorByMoneyBagController.h"
#include "game/economy/video_placements/UnlockShowBehindFromConfigController.h"

namespace game {

void RegisterVideoPlacementsTypes(engine::TypeRegistry& types) {
  types.Add<MoveToClosestPointBehindConfig>().Add<MoveToClosestPointBehind>().Add<ShowObject>();
  // MoneyBagConfig has no include of its own name here; it arrives through one of the headers
  // above.
  types.Add<MoneyBagType>().Add<MoneyBagConfig>().Add<RV_ActivatorBySum>();
  types.Add<SumActivatorByMoneyBagController>().Add<UnlockShowBehindFromConfigController>();
  types.Add<BuyingHelper>().Add<BuyingHelperManager>();
}

}  // namespace game
