/*
 * Turns its object towards a target on each physics step. OnStart fills an empty Target with the
 * main camera; if there is none, PhysicsStep finds no target and leaves the rotation alone.
 */
#include "game/kit/helpers/LookAtObjectScript.h"

#include "engine/camera/SceneCamera.h"

namespace game {

void LookAtObjectScript::OnStart() {
  if (!Target.IsEmpty()) return;
  if (engine::SceneCamera* camera = engine::SceneCamera::Main(world())) Target = &camera->transform();
}

void LookAtObjectScript::PhysicsStep(float /*dt*/) {
  engine::Transform* target = Target.Get();
  if (target == nullptr) return;
  engine::Vec3 own = transform().position();
  engine::Vec3 point = target->position();
  // With LockY set, an object at (0, 1, 0) and a target at (3, 5, 4) give the point (3, 1, 4), so
  // the object turns without tilting.
  if (LockX) point.x = own.x;
  if (LockY) point.y = own.y;
  if (LockZ) point.z = own.z;
  transform().LookAt(point);
}

void LookAtObjectScript::Describe(engine::Schema<LookAtObjectScript>& look) {
  look.Base<engine::Component>()
      .Field("LockX", &LookAtObjectScript::LockX)
      .Field("LockY", &LookAtObjectScript::LockY)
      .Field("LockZ", &LookAtObjectScript::LockZ)
      .Field("Target", &LookAtObjectScript::Target);
}

}  // namespace game
