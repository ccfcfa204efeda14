#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace game {

class RuntimeUIFeature;

/// Puts up, or takes down, the overlay that points the player at the stage's celebrity.
class CelebrityTutorialHintActivator : public engine::Component {
 public:
  static constexpr const char* OverlayPath = "UI/Hints/CelebrityHint Variant";

  engine::Handle<engine::Object> overlay;

  void TutorialHintSetActive(bool active);
  void ActivateCelebrityTutorialHint();
  void DeactivateCelebrityTutorialHint();

  static void Describe(engine::Schema<CelebrityTutorialHintActivator>& activator);

 private:
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
};

}  // namespace game
