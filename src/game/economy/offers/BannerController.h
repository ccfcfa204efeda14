/*
 * Offers the banner view's pieces to other code: the handles come from BannerView, and the getters
 * turn them into plain pointers. BannerManagerUIElementsUpdate copies the BannerView part into the
 * manager.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/economy/offers/BannerView.h"
#include "game/economy/offers/ScaleAppearAnimation.h"
#include "game/framework/core/BaseController.h"

namespace game {

/// Sits on the run-long banner view and names its pieces, in the order the banner manager
/// takes them. The view starts hidden.
class BannerController : public BaseController<BaseControllerConfig>, public BannerView {
 public:
  // Kept out of BannerView, so copying the view's pieces to the manager does not carry it along;
  // it has to be read from here.
  engine::Handle<ScaleAppearAnimation> AppearAnimation;

  // Each getter resolves its handle at the call and can return null when the piece is unset or
  // gone, so test the result and do not keep it.
  engine::Object* GetRV_BannerUI() const { return RV_BannerUI.Get(); }
  engine::Object* GetTimerRedLine() const { return TimerRedLine.Get(); }
  engine::Object* GetDefaultButtonGroup() const { return DefaultButtonGroup.Get(); }
  engine::ImageView* GetIcon() const { return Icon.Get(); }
  engine::Label* GetHeaderText() const { return HeaderText.Get(); }
  engine::Label* GetTimerText() const { return TimerText.Get(); }
  engine::Label* GetSpreeTimerText() const { return SpreeTimerText.Get(); }
  engine::Label* GetDescriptionText() const { return DescriptionText.Get(); }
  engine::Label* GetAdditionalDescriptionText() const { return AdditionalDescriptionText.Get(); }
  // The spelling matches the field and its name in the schema, so change them together.
  engine::Label* GetCyrrencyCostText() const { return CyrrencyCostText.Get(); }
  engine::Button* GetBuyButton() const { return BuyButton.Get(); }
  engine::Button* GetPlayRVButton() const { return PlayRVButton.Get(); }
  engine::Button* GetCloseButton() const { return CloseButton.Get(); }
  engine::Button* GetGetFreeButton() const { return GetFreeButton.Get(); }
  engine::ImageView* GetBuyButtonSprite() const { return BuyButtonSprite.Get(); }
  ScaleAppearAnimation* GetAppearAnimation() const { return AppearAnimation.Get(); }

  void OnStart() override;
  static void Describe(engine::Schema<BannerController>& banner);
};

}  // namespace game
