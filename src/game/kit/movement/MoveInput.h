#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/FloatingJoystick.h"

namespace game {

/// A source of a walking direction: two axes, each in [-1, 1].
class IMoveInput {
 public:
  virtual ~IMoveInput() = default;
  virtual float Horizontal() = 0;
  virtual float Vertical() = 0;
};

/// A move input placed on an object in the editor. The bare one reads two stored values that
/// nothing sets (so 0, 0); subclasses read a device.
class MoveInput : public engine::Component, public IMoveInput {
 public:
  float Horizontal() override { return horizontal_; }
  float Vertical() override { return vertical_; }

  static void Describe(engine::Schema<MoveInput>& input) { input.Base<engine::Component>(); }

 private:
  float horizontal_ = 0;
  float vertical_ = 0;
};

/// The engine's named axes "Horizontal" and "Vertical": keys, and every stick that feeds them.
class NamedAxisInput : public MoveInput {
 public:
  float Horizontal() override;
  float Vertical() override;

  static void Describe(engine::Schema<NamedAxisInput>& input) { input.Base<MoveInput>(); }
};

/// The on-screen stick as the movement sees it. The stick feeds the engine's named axes, so
/// this reads those; after `Release` both axes read 0 until a new touch (or click) begins or
/// the axes have come back to rest, so that a finger held through a scene load does not keep
/// the player walking.
class JoystickInput : public IMoveInput {
 public:
  /// `joystick` is the on-screen control that `Release` lets go of; none when there is no
  /// control on the screen.
  explicit JoystickInput(engine::World& world, engine::Handle<engine::FloatingJoystick> joystick = {})
      : world_(world), _joystick(joystick) {}

  float Horizontal() override;
  float Vertical() override;
  /// Lets go of the control, then reads 0 as described above.
  void Release();
  bool released() const { return released_; }
  engine::FloatingJoystick* joystick() const { return _joystick.Get(); }

 private:
  bool Held();
  engine::World& world_;
  engine::Handle<engine::FloatingJoystick> _joystick;
  bool released_ = false;
  int64_t releasedFrame_ = 0;
};

}  // namespace game
