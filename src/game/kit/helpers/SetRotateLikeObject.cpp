/*
 * On each physics step reads the target's Euler angles, adds the chosen half turns and writes the
 * result to this object.
 */
#include "game/kit/helpers/SetRotateLikeObject.h"

#include "engine/camera/SceneCamera.h"

namespace game {

void SetRotateLikeObject::OnStart() {
  // An authored target wins; the main camera fills in only an empty handle.
  if (!Target.IsEmpty()) return;
  if (engine::SceneCamera* camera = engine::SceneCamera::Main(world())) Target = &camera->transform();
}

void SetRotateLikeObject::PhysicsStep(float /*dt*/) {
  engine::Transform* target = Target.Get();
  // With nothing to follow, the object keeps the rotation it has.
  if (target == nullptr) return;
  engine::Vec3 euler = target->eulerAngles();
  // Half turns are added to the angles, not composed as rotations: (10, 30, 0) with InverceY
  // becomes (10, 210, 0).
  if (InverceX) euler.x += 180;
  if (InverceY) euler.y += 180;
  if (InverceZ) euler.z += 180;
  transform().SetEulerAngles(euler);
}

void SetRotateLikeObject::Describe(engine::Schema<SetRotateLikeObject>& rotate) {
  rotate.Base<engine::Component>()
      .Field("Target", &SetRotateLikeObject::Target)
      .Field("InverceX", &SetRotateLikeObject::InverceX)
      .Field("InverceY", &SetRotateLikeObject::InverceY)
      .Field("InverceZ", &SetRotateLikeObject::InverceZ);
}

}  // namespace game
