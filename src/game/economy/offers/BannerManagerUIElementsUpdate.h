#pragma once

#include "engine/core/Handle.h"
#include "game/economy/offers/BannerController.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/framework/core/BaseController.h"

namespace game {

class BannerFeature;

/// Beside a shelter's banner manager: when the scene starts, hands the manager the pieces of
/// the run-long banner view, ties the view's appear animation to the banner's showing and
/// closing, and binds the view's buttons to the manager.
class BannerManagerUIElementsUpdate : public BaseController<BaseControllerConfig> {
 public:
  BannerFeature* _bannerFeature = nullptr;
  engine::Handle<game::BannerController> _bannerController;
  engine::Handle<RewardedVideoBannerManager> manager;

  void OnStart() override;
  static void Describe(engine::Schema<BannerManagerUIElementsUpdate>& update);
};

}  // namespace game
