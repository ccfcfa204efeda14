/*
 * Prepares the hint card's view and passes presses on it to the hints logic. Initialize hides the
 * card, finds the reward popup's template and connects the button, and must run before a hint is
 * shown. A press is logged and then handed to the current HintsManager, which decides whether the
 * camera moves.
 */
#include "game/economy/hints/HintsController.h"

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/hints/HintsManager.h"

namespace game {

void HintsController::Initialize() {
  if (engine::Transform* root = PopUpRoot.Get()) root->SetLocalScale(engine::Vec3(0.0f));
  if (auto* assets = world().services.Get<engine::Assets>()) RewardHint = assets->Prototype(RewardHintPath);
  if (engine::Button* button = BaseButton.Get()) {
    // Removes the earlier listener so that a repeated Initialize leaves one handler per press.
    if (pressed_) button->onClick.RemoveListener(pressed_);
    pressed_ = button->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { PressOnHint(); });
  }
}

void HintsController::PressOnHint() {
  if (_analyticsFeature != nullptr) _analyticsFeature->LogUIInteraction("Press On Hint");
  // Looked up on each press, not stored, because the card outlives the shelter's manager.
  if (HintsManager* manager = HintsManager::Instance(world())) manager->PresOnHint();
}

void HintsController::Describe(engine::Schema<HintsController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("PopUpRoot", &HintsController::PopUpRoot)
      .Field("Completed", &HintsController::Completed)
      .Field("Image", &HintsController::Image)
      .Field("Icon", &HintsController::Icon)
      .Field("Text", &HintsController::Text)
      .Field("Slider", &HintsController::Slider)
      .Field("SliderText", &HintsController::SliderText)
      .Field("RewardParent", &HintsController::RewardParent)
      .Field("BaseButton", &HintsController::BaseButton)
      .Operation("Initialize", &HintsController::Initialize)
      .Operation("PressOnHint", &HintsController::PressOnHint)
      .Service(&HintsController::_analyticsFeature);
}

}  // namespace game
