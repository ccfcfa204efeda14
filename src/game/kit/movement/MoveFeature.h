#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/framework/core/BaseFeature.h"
#include "game/kit/movement/MoveInput.h"

namespace engine {
class Object;
class Scene;
class World;
}  // namespace engine

namespace game {

class IBottomUiLayer;

/// The run-long owner of the on-screen stick: it puts the floating joystick on the lowest
/// interface layer, offers it to the movement controllers as their move input, and lets go
/// of it after every scene load, so a finger held through a shelter change does not walk the
/// new shelter's player.
class MoveFeature : public BaseFeature<> {
 public:
  static constexpr const char* JoystickPath = "UI/JoyStick/FloatingJoystick";

  MoveFeature() = default;
  ~MoveFeature() override;
  MoveFeature(const MoveFeature&) = delete;
  MoveFeature& operator=(const MoveFeature&) = delete;

  /// Creates the joystick (when the runtime interface is bound) and listens for scene loads.
  void Initialize();
  /// Releases the stick: both axes read 0 until the next touch.
  void Reinitialize();
  IMoveInput* GetMoveInput();
  engine::Object* joystick() const { return _moveJoystick.Get(); }

  void Dispose() override;

  static void Describe(engine::Schema<MoveFeature>& feature);

 private:
  engine::World* world_ = nullptr;
  IBottomUiLayer* _runtimeUIFeature = nullptr;
  engine::Handle<engine::Object> _moveJoystick;
  std::unique_ptr<JoystickInput> _moveInput;
  engine::Connection sceneLoaded_;
};

}  // namespace game
