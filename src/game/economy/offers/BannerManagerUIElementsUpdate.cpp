/*
 * Connects the run-long banner view to the manager on this object at start. A failed lookup logs
 * an error and stops before anything is handed over, so the manager gets either everything or
 * nothing.
 */
#include "game/economy/offers/BannerManagerUIElementsUpdate.h"

#include "engine/core/Log.h"
#include "game/economy/offers/BannerFeature.h"

namespace game {

void BannerManagerUIElementsUpdate::OnStart() {
  manager = object().GetComponent<RewardedVideoBannerManager>();
  engine::Object* banner = _bannerFeature != nullptr ? _bannerFeature->Banner.Get() : nullptr;
  if (banner == nullptr) {
    engine::Log::Error("BannerUIUpdate: BannerObject is missing in BannerFeature.");
    return;
  }
  _bannerController = banner->GetComponent<game::BannerController>();
  game::BannerController* view = _bannerController.Get();
  if (view == nullptr) {
    engine::Log::Error("BannerUIUpdate: BannerController not found on BannerObject.");
    return;
  }
  RewardedVideoBannerManager* target = manager.Get();
  if (target == nullptr) {
    engine::Log::Error("BannerUIUpdate: RewardedVideoBannerManager not found on BannerObject.");
    return;
  }
  // Copies just the BannerView part of the component, which is handles, so manager and view refer
  // to the same widgets.
  static_cast<BannerView&>(*target) = static_cast<const BannerView&>(*view);

  // The listeners hold a copied handle and look the animation up at each event, because the view
  // may be gone by then.
  engine::Handle<ScaleAppearAnimation> animation = view->AppearAnimation;
  engine::Handle<engine::Thing> owner(this);
  target->onBannerAppear.AddListener(owner, [animation] {
    if (ScaleAppearAnimation* appear = animation.Get()) appear->Restart();
  });
  target->onBannerClosed.AddListener(owner, [animation] {
    if (ScaleAppearAnimation* appear = animation.Get()) appear->PlayForward();
  });
  // Init comes last because it binds the buttons copied above.
  target->Init();
  engine::Log::Info("BannerUIUpdate: UI elements successfully injected from controller to manager.");
}

void BannerManagerUIElementsUpdate::Describe(engine::Schema<BannerManagerUIElementsUpdate>& update) {
  update.Base<BaseController<BaseControllerConfig>>().Service(&BannerManagerUIElementsUpdate::_bannerFeature);
}

}  // namespace game
