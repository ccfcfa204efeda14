#include "game/kit/movement/MoveFeature.h"

#include "engine/scene/World.h"
#include "game/kit/movement/IBottomUiLayer.h"

namespace game {

MoveFeature::~MoveFeature() = default;

void MoveFeature::Initialize() {
  if (world_ == nullptr) {
    engine::Log::Error("[MoveFeature] Initialize without a world: the stick stays unread");
    return;
  }
  if (_runtimeUIFeature != nullptr && !_moveJoystick.IsAlive()) {
    _moveJoystick = engine::Handle<engine::Object>(_runtimeUIFeature->GenerateUIElement(JoystickPath));
  }
  if (!_moveInput) _moveInput = std::make_unique<JoystickInput>(*world_);
  if (!sceneLoaded_) sceneLoaded_ = world_->sceneLoaded.Add([this](engine::Scene&) { Reinitialize(); });
}

void MoveFeature::Reinitialize() {
  if (_moveInput) _moveInput->Release();
}

IMoveInput* MoveFeature::GetMoveInput() {
  if (!_moveInput && world_ != nullptr) _moveInput = std::make_unique<JoystickInput>(*world_);
  return _moveInput.get();
}

void MoveFeature::Dispose() {
  if (sceneLoaded_ && world_ != nullptr) world_->sceneLoaded.Remove(sceneLoaded_);
  sceneLoaded_ = {};
}

void MoveFeature::Describe(engine::Schema<MoveFeature>& feature) {
  feature.Base<BaseFeature<>>().Service(&MoveFeature::world_).Service(&MoveFeature::_runtimeUIFeature);
}

}  // namespace game
