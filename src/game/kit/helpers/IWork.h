#pragma once

namespace engine {
class Transform;
}

namespace game {

/// What the hierarchy helpers need of a work point: its four lettered work steps, each given
/// the transform that starts it. The work-point component of the scripted actions implements it.
class IWork {
 public:
  virtual ~IWork() = default;
  virtual void ActivateA(engine::Transform& target) = 0;
  virtual void ActivateB(engine::Transform& target) = 0;
  virtual void ActivateC(engine::Transform& target) = 0;
  virtual void ActivateD(engine::Transform& target) = 0;
};

}  // namespace game
