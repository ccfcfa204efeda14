/*
 * Reads the walking axes from the engine's input and, for the joystick, mutes them after a
 * release. Both axis readers ask Held first, which also ends the mute, so whichever is called
 * first clears it for the other.
 */
#include "game/kit/movement/MoveInput.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace game {

float NamedAxisInput::Horizontal() { return world().GetSystem<engine::Input>().GetAxis("Horizontal"); }
float NamedAxisInput::Vertical() { return world().GetSystem<engine::Input>().GetAxis("Vertical"); }

void JoystickInput::Release() {
  if (engine::FloatingJoystick* stick = _joystick.Get()) stick->ForceRelease();
  released_ = true;
  releasedFrame_ = world_.time.frameCount;
}

bool JoystickInput::Held() {
  if (!released_) return false;
  auto& input = world_.GetSystem<engine::Input>();
  bool rest = input.GetAxis("Horizontal") == 0 && input.GetAxis("Vertical") == 0;
  bool newTouch = false;
  // Presses in the frame of the release itself are ignored, so they cannot end the hold at once.
  if (world_.time.frameCount > releasedFrame_) {
    newTouch = input.GetMouseButtonDown();
    for (const engine::Touch& touch : input.touches())
      newTouch = newTouch || touch.phase == engine::TouchPhase::Began;
  }
  // While the axes still report (0.6, 0) and no new touch begins, the hold stays and both readers
  // return 0.
  if (rest || newTouch) released_ = false;
  return released_;
}

float JoystickInput::Horizontal() {
  return Held() ? 0.0f : world_.GetSystem<engine::Input>().GetAxis("Horizontal");
}

float JoystickInput::Vertical() {
  return Held() ? 0.0f : world_.GetSystem<engine::Input>().GetAxis("Vertical");
}

}  // namespace game
