/*
 * Turns presses of a button into analytics events for as long as the component is enabled.
 * Enabling finds the button and connects OnClick, and disabling drops that connection, so enabling
 * again does not count a press twice. A press reads the name and popup flag from the config and
 * hands them to the analytics service.
 */
#include "game/economy/analytics/UiInteractionController.h"

#include "game/economy/analytics/AnalyticsFeature.h"

namespace game {

void UiInteractionController::Describe(engine::Schema<UiInteractionController>& controller) {
  controller.Base<BaseController<UiInteractionConfig>>()
      .Field("_button", &UiInteractionController::_button)
      .Service(&UiInteractionController::_analyticsFeature);
  controller.Operation("OnClick", &UiInteractionController::OnClick);
}

void UiInteractionController::OnEnabled() {
  if (!_button) _button = object().GetComponent<engine::Button>();
  if (engine::Button* button = _button.Get())
    clicked_ = button->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { OnClick(); });
}

void UiInteractionController::OnDisabled() {
  if (engine::Button* button = _button.Get(); button != nullptr && clicked_)
    button->onClick.RemoveListener(clicked_);
  clicked_ = {};
}

void UiInteractionController::OnClick() {
  if (_analyticsFeature == nullptr) return;
  std::string name = config ? config->UiInteractionName : std::string();
  // Without a config or a name the popup answer is skipped, but the interaction below is still
  // logged, with an empty name.
  if (config && !name.empty() && config->isPopup)
    _analyticsFeature->LogPopupAction(object().name, name, "auto", "auto");
  _analyticsFeature->LogUIInteraction(_analyticsFeature->GetMissionId(), name);
}

}  // namespace game
