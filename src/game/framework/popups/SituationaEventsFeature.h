#pragma once

#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"

namespace game {

/// Puts the situational-events panel in the middle layer when initialised. The game does not
/// create it at start-up; it is kept for a composition that wants the panel.
class SituationaEventsFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view PanelPath = "UI/situationaEvents/situationaEvents";

  RuntimeUIFeature* _runtimeUIFeature = nullptr;

  void Initialize() {
    if (_runtimeUIFeature != nullptr) _runtimeUIFeature->GenerateUIElement(PanelPath, UI_Priority::Middle);
  }

  static void Describe(engine::Schema<SituationaEventsFeature>& feature) {
    feature.Base<BaseFeature<>>().Service(&SituationaEventsFeature::_runtimeUIFeature);
  }
};

}  // namespace game
