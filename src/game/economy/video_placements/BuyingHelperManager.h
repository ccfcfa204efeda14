#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"

namespace game {

/// The shelter's one keeper of the buying helpers: the money-bag reward they offer and the
/// banner they share, moved over the pad that opens it. A second one removes its own object.
class BuyingHelperManager : public engine::Component {
 public:
  int CurrentMoneyBagReward = 0;
  engine::Handle<RewardedVideoBannerManager> HelperUI;

  /// The scene's manager, or nullptr.
  static BuyingHelperManager* Instance(engine::World& world);

  void SetMoneyBagReward(int value) { CurrentMoneyBagReward = value; }
  /// Moves the banner to `position` and hands it over.
  RewardedVideoBannerManager* OpenUI(engine::Vec3 position);

  void OnCreated() override;
  static void Describe(engine::Schema<BuyingHelperManager>& manager);
};

}  // namespace game
