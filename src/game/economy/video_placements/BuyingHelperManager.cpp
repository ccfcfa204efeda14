/*
 * Keeps one manager per world in the world's statics and lends out its banner. OnCreated claims
 * the slot, Instance reads it, and OpenUI only positions the banner, leaving the caller to fill
 * and show it.
 */
#include "game/economy/video_placements/BuyingHelperManager.h"

#include "engine/scene/World.h"

namespace game {
namespace {

struct BuyingHelperStatics {
  engine::Handle<BuyingHelperManager> instance;
};

}  // namespace

BuyingHelperManager* BuyingHelperManager::Instance(engine::World& world) {
  return world.Statics<BuyingHelperStatics>().instance.Get();
}

void BuyingHelperManager::OnCreated() {
  auto& statics = world().Statics<BuyingHelperStatics>();
  // The first manager still alive wins. A duplicate returns before it can replace the instance or
  // close the banner in use.
  if (BuyingHelperManager* first = statics.instance.Get(); first != nullptr && first != this) {
    world().Destroy(object());
    return;
  }
  statics.instance = this;
  if (RewardedVideoBannerManager* banner = HelperUI.Get()) banner->CloseBanner();
}

// Gives nullptr when no banner is wired, so callers must check the result.
RewardedVideoBannerManager* BuyingHelperManager::OpenUI(engine::Vec3 position) {
  RewardedVideoBannerManager* banner = HelperUI.Get();
  if (banner != nullptr) banner->transform().SetPosition(position);
  return banner;
}

void BuyingHelperManager::Describe(engine::Schema<BuyingHelperManager>& manager) {
  manager.Base<engine::Component>()
      .Field("CurrentMoneyBagReward", &BuyingHelperManager::CurrentMoneyBagReward)
      .Field("HelperUI", &BuyingHelperManager::HelperUI)
      .Operation("SetMoneyBagReward", &BuyingHelperManager::SetMoneyBagReward);
}

}  // namespace game
