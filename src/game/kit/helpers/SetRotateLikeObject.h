#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Copies a target's world rotation (the main camera's unless one is given) onto its object,
/// turned half round on each chosen axis: sprites that face the same way as the camera.
class SetRotateLikeObject : public engine::Component {
 public:
  engine::Handle<engine::Transform> Target;
  bool InverceX = false;
  bool InverceY = false;
  bool InverceZ = false;

  void OnStart() override;
  void PhysicsStep(float dt);
  static void Describe(engine::Schema<SetRotateLikeObject>& rotate);
};

}  // namespace game
