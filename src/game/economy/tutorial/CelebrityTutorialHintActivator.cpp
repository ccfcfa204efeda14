/*
 * Shows one hint overlay at a time, with the overlay handle as the only state shared between
 * showing and hiding. Activation builds the element through the runtime UI service and stores it.
 * Deactivation destroys it and empties the handle, which lets a later activation build a new one.
 */
#include "game/economy/tutorial/CelebrityTutorialHintActivator.h"

#include "engine/async/Ease.h"
#include "engine/async/Tween.h"
#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/framework/popups/RuntimeUIFeature.h"

namespace game {

void CelebrityTutorialHintActivator::TutorialHintSetActive(bool active) {
  if (active) {
    ActivateCelebrityTutorialHint();
  } else {
    DeactivateCelebrityTutorialHint();
  }
}

void CelebrityTutorialHintActivator::ActivateCelebrityTutorialHint() {
  // A second activation leaves the overlay already up as it is, so its pop-in does not restart.
  if (overlay || _runtimeUIFeature == nullptr) return;
  engine::Object* made = _runtimeUIFeature->GenerateUIElement(OverlayPath, UI_Priority::High);
  if (made == nullptr) return;
  overlay = made;
  // The scale is zeroed before the tween is set up, or the overlay would stand at full size during
  // the 1.5 second delay.
  made->transform().SetLocalScale(engine::Vec3(0.0f));
  engine::Tween::ScaleTo(made->transform(), 1.0f, 0.25f).Eased(engine::Ease::OutBack).Delay(1.5f);
}

void CelebrityTutorialHintActivator::DeactivateCelebrityTutorialHint() {
  if (engine::Object* shown = overlay.Get()) world().Destroy(*shown);
  overlay = nullptr;
}

void CelebrityTutorialHintActivator::Describe(engine::Schema<CelebrityTutorialHintActivator>& activator) {
  activator.Base<engine::Component>()
      .Operation("TutorialHintSetActive", &CelebrityTutorialHintActivator::TutorialHintSetActive)
      .Operation("ActivateCelebrityTutorialHint",
                 &CelebrityTutorialHintActivator::ActivateCelebrityTutorialHint)
      .Operation("DeactivateCelebrityTutorialHint",
                 &CelebrityTutorialHintActivator::DeactivateCelebrityTutorialHint)
      .Service(&CelebrityTutorialHintActivator::_runtimeUIFeature);
}

}  // namespace game
