#pragma once

namespace engine {

class World;

/// A part of the engine that works on the whole world each frame rather than per component:
/// physics, navigation, animation, tweens, drawing. Made on first use by `World::System<T>()`
/// and ended with the world.
class System {
 public:
  virtual ~System() = default;
  /// Order among systems within a phase; lower runs first.
  virtual int Order() const { return 0; }
  /// Before the physics step's component callbacks.
  virtual void BeforePhysicsStep(float /*dt*/) {}
  /// After them: the simulation itself and its contact reports.
  virtual void PhysicsStep(float /*dt*/) {}
  /// After every component's frame callback and the routines.
  virtual void Frame(float /*dt*/) {}
  /// After every component's late-frame callback.
  virtual void LateFrame(float /*dt*/) {}
};

}  // namespace engine
