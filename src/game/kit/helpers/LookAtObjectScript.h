#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps its object turned towards a target (the main camera unless one is given), with any
/// axis locked to the object's own coordinate: a name plate that faces the camera only round y.
class LookAtObjectScript : public engine::Component {
 public:
  bool LockX = false;
  bool LockY = false;
  bool LockZ = false;
  engine::Handle<engine::Transform> Target;

  void OnStart() override;
  void PhysicsStep(float dt);
  static void Describe(engine::Schema<LookAtObjectScript>& look);
};

}  // namespace game
