/*
 * Makes one joystick input and shares it with whoever asks. Initialize creates the on-screen
 * stick, wraps it in the input and subscribes to scene loads, each of which then releases the
 * stick; Dispose ends the subscription. The services registered in Describe must be bound before
 * Initialize runs.
 */
#include "game/kit/movement/MoveFeature.h"

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/scene/SceneFeature.h"

namespace game {

MoveFeature::~MoveFeature() = default;

void MoveFeature::Initialize() {
  if (world_ == nullptr) {
    engine::Log::Error("[MoveFeature] Initialize without a world: the stick stays unread");
    return;
  }
  // Each step checks for its own earlier result, so calling Initialize again adds no second stick
  // or subscription.
  if (_runtimeUIFeature != nullptr && !_moveJoystick.IsAlive()) {
    _moveJoystick = engine::Handle<engine::Object>(
        _runtimeUIFeature->GenerateUIElement(JoystickPath, UI_Priority::VeryLow));
  }
  // An existing input is kept because controllers hold the raw pointer from GetMoveInput, which a
  // replacement would leave dangling.
  if (!_moveInput) {
    engine::Object* placed = _moveJoystick.Get();
    _moveInput = std::make_unique<JoystickInput>(
        *world_, placed != nullptr ? placed->GetComponentInChildren<engine::FloatingJoystick>() : nullptr);
  }
  // The callback captures `this`, so Dispose must run while the feature is still alive.
  if (_sceneFeature != nullptr && !sceneLoaded_)
    sceneLoaded_ = _sceneFeature->OnSceneLoaded.Add([this] { Reinitialize(); });
}

void MoveFeature::Reinitialize() {
  if (_moveInput) _moveInput->Release();
}

IMoveInput* MoveFeature::GetMoveInput() {
  // A call ahead of Initialize still gets an input that reads the named axes; the result is null
  // only without a world.
  if (!_moveInput && world_ != nullptr) _moveInput = std::make_unique<JoystickInput>(*world_);
  return _moveInput.get();
}

void MoveFeature::Dispose() {
  if (sceneLoaded_ && _sceneFeature != nullptr) _sceneFeature->OnSceneLoaded.Remove(sceneLoaded_);
  sceneLoaded_ = {};
}

void MoveFeature::Describe(engine::Schema<MoveFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&MoveFeature::world_)
      .Service(&MoveFeature::_runtimeUIFeature)
      .Service(&MoveFeature::_sceneFeature);
}

}  // namespace game
