#pragma once

#include <memory>

#include "engine/async/Ease.h"
#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/scene/EventList.h"
#include "game/framework/popups/BasePopupController.h"
#include "game/meta/showcase/PurchaseShowcaseModel.h"

namespace engine {
class Button;
class ImageView;
class Label;
}  // namespace engine

namespace game {

class AnalyticsFeature;
class LevelFeature;
class PurchaseRewardFeature;
class RuntimeUIFeature;

/// One element of the showcase: a picture and its amount or description.
class PurchaseShowcaseElement : public engine::Component {
 public:
  /// Shows a picture: the image's sprite, and the same name in a label on its object, which
  /// draws the pictures that are characters.
  static void ShowPicture(engine::ImageView* image, const std::string& sprite);

  engine::Handle<engine::ImageView> Image;
  engine::Handle<engine::Label> DescriptionText;

  static void Describe(engine::Schema<PurchaseShowcaseElement>& element);
};

/// The reward showcase: pops in, presents what an offer gave one element after another, and
/// pays the currencies when the player presses Claim, with icons flying to the balances. The
/// effects were applied before it opened. It pays once: a second press, or a press before the
/// elements have all appeared, grants nothing more.
class PurchaseShowcaseController : public BasePopupController<PurchaseShowcaseModel> {
 public:
  LevelFeature* _levelFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  PurchaseRewardFeature* _purchaseRewardFeature = nullptr;

  engine::Handle<engine::Transform> ShowcaseObject;
  engine::Handle<engine::Label> rewardAmountText;
  engine::Handle<engine::ImageView> MainIconImage;
  engine::Handle<engine::Transform> LayoutGroupParent;
  engine::Handle<engine::Object> elementTemplate;
  engine::Handle<engine::Object> background;
  engine::Handle<engine::Button> claimButton;
  float animationDuration = 0.3f;
  engine::Ease hideFadeEasing = engine::Ease::OutQuad;
  engine::Ease hideScaleEasing = engine::Ease::InBack;

  bool CanClaim = false;
  engine::EventList<> onClaim;

  void Claim();
  /// Adds one reward to the player's balance, with its income report.
  void GiveReward(const Reward& reward);

  static void Describe(engine::Schema<PurchaseShowcaseController>& popup);

 protected:
  void OnInitialize() override;
  engine::Task HideAnimation() override;

 private:
  engine::Task SetupWithMainIcon();
  engine::Task SetupWithoutMainIcon();
  engine::Object* MakeElement(const std::string& sprite, engine::Vec2 scale, const std::string& text);
  /// The flight of five icons of the reward's currency from `from`, when its template exists.
  void FlyIcons(const Reward& reward, engine::Transform* from);

  engine::Task setup_;
  engine::Vec3 authoredScale_{1.0f};
};

}  // namespace game
