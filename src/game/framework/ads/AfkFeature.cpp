/*
 * On each frame the guard either renews `lastMovementTime` or measures the idle time against it,
 * and at the threshold it stops game time and raises the warning. Popups share the `IsAFK` flag
 * through ActivateAfk and DeactivateAfk, so a popup's pause sets it without showing the warning.
 * Initialize has to run first, since it starts the clock, the frame callback and the warning.
 */
#include "game/framework/ads/AfkFeature.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/timers/TimeScaleFeature.h"

namespace game {

double AfkFeature::GameTime() const { return _world != nullptr ? _world->time.time : 0.0; }

void AfkFeature::Initialize() {
  lastMovementTime = GameTime();
  // A repeated call restarts only the clock, not a second frame callback.
  if (update_) return;
  if (_monoFeature != nullptr) {
    update_ = _monoFeature->OnUpdate.Add([this](float dt) { OnUpdate(dt); });
  } else {
    engine::Log::Error("[AfkFeature] No frame-loop hub to watch the player with");
  }
  if (_runtimeUIFeature != nullptr) {
    if (engine::Object* made = _runtimeUIFeature->GenerateUIElement(WarningPath, UI_Priority::VeryHigh))
      warning_ = engine::Handle<engine::Object>(made);
  }
}

void AfkFeature::Dispose() {
  // The callback holds a bare `this`, so it must leave the hub before the feature goes.
  if (_monoFeature != nullptr) _monoFeature->OnUpdate.Remove(update_);
}

bool AfkFeature::HasMovement() const {
  engine::Input* input = _world != nullptr ? _world->FindSystem<engine::Input>() : nullptr;
  if (input == nullptr) return false;
  // The sign is ignored: -0.02 counts as steering, 0.01 does not.
  return std::abs(input->GetAxis("Horizontal")) > inputDeadZone ||
         std::abs(input->GetAxis("Vertical")) > inputDeadZone;
}

bool AfkFeature::IsTouched() const {
  engine::Input* input = _world != nullptr ? _world->FindSystem<engine::Input>() : nullptr;
  if (input == nullptr) return false;
  // The input layer reports a held mouse button as touch 0, so mouse play counts as touching.
  if (input->touchCount() > 0) {
    const engine::Touch* first = input->GetTouch(0);
    if (first != nullptr &&
        (first->phase == engine::TouchPhase::Stationary || first->phase == engine::TouchPhase::Moved))
      return true;
  }
  // Steering by keys touches nothing, yet the player is plainly there.
  return HasMovement();
}

void AfkFeature::OnUpdate(float) {
  if (IsTouched()) {
    IsAFK = false;
    lastMovementTime = GameTime();
    return;
  }
  // Without this the warning would be raised again on every idle frame.
  if (IsAFK) return;
  // After a last touch at 12 seconds, the default threshold is met at 72.
  if (GameTime() - lastMovementTime >= afkTimeThreshold) ShowWarning();
}

void AfkFeature::ShowWarning() {
  ActivateAfk();
  // Time is stopped even if no warning could be made.
  if (engine::Object* shown = warning_.Get()) {
    shown->SetActive(true);
    shown->transform().SetAsLastSibling();
  }
}

void AfkFeature::ActivateAfk() {
  IsAFK = true;
  if (_timeScaleFeature != nullptr) _timeScaleFeature->ChangeTimeScale(0);
}

void AfkFeature::DeactivateAfk() {
  if (_timeScaleFeature != nullptr) _timeScaleFeature->ChangeTimeScale(1);
  engine::Log::Info("Afk deactivated");
  IsAFK = false;
  // Without a fresh start, the next untouched frame could find the old idle time and stop the game
  // again.
  lastMovementTime = GameTime();
}

void AfkFeature::ResetAfk() {
  IsAFK = false;
  lastMovementTime = GameTime();
}

void AfkFeature::OffAfk() {
  // OnUpdate keeps running, but no real idle time reaches this value.
  afkTimeThreshold = std::numeric_limits<float>::max();
  ResetAfk();
}

}  // namespace game
