#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "game/framework/core/BaseController.h"

namespace game {

class AnalyticsFeature;

/// What a reported button is called, and whether pressing it answers the popup it sits on.
class UiInteractionConfig : public BaseControllerConfig {
 public:
  std::string UiInteractionName;
  bool isPopup = false;

  static void Describe(engine::Schema<UiInteractionConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("UiInteractionName", &UiInteractionConfig::UiInteractionName)
        .Field("isPopup", &UiInteractionConfig::isPopup);
  }
};

/// Reports the presses of the button on its object: each one as a button interaction, and,
/// on a popup's button with a name, first as that popup's answer.
class UiInteractionController : public BaseController<UiInteractionConfig> {
 public:
  engine::Handle<engine::Button> _button;
  AnalyticsFeature* _analyticsFeature = nullptr;

  static void Describe(engine::Schema<UiInteractionController>& controller);

  void OnEnabled() override;
  void OnDisabled() override;
  void OnClick();

 private:
  engine::Connection clicked_;
};

}  // namespace game
