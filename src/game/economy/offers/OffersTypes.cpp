/*
 * Adds nine types of the offer feature to the registry it is given, in three chained groups, and
 * keeps no state of its own.
 */
#include "game/economy/offers/OffersTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/offers/BannerConfig.h"
#include "game/economy/offers/BannerController.h"
#include "game/economy/offers/BannerManagerUIElementsUpdate.h"
#include "game/economy/offers/ProposalConfigPopupModel.h"
#include "game/economy/offers/ProposalPopupController.h"
#include "game/economy/offers/RV_Button.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/economy/offers/RewardedVideoConfig.h"
#include "game/economy/offers/ScaleAppearAnimation.h"

namespace game {

void RegisterOffersTypes(engine::TypeRegistry& types) {
  types.Add<BannerConfig>().Add<RewardedVideoConfig>().Add<RewardedVideoBannerManager>();
  types.Add<ScaleAppearAnimation>()
      .Add<BannerController>()
      .Add<BannerManagerUIElementsUpdate>()
      .Add<RV_Button>();
  // The controller's base class takes the model as its template argument, so the two are added
  // together.
  types.Add<ProposalConfigPopupModel>().Add<ProposalPopupController>();
}

}  // namespace game
