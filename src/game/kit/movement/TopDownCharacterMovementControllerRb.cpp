/*
 * Moves the player by setting a rigidbody's velocity instead of translating the transform. OnStart
 * finds the body and publishes this controller for Instance. Move raises the inherited events,
 * then either zeroes the velocity when isStop holds or turns with Look and sets the velocity with
 * ChangePosition.
 */
#include "game/kit/movement/TopDownCharacterMovementControllerRb.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/kit/boosts/PlayerBoostFeature.h"

namespace game {

using engine::Vec3;

TopDownCharacterMovementControllerRb* TopDownCharacterMovementControllerRb::Instance(engine::World& world) {
  return world.Statics<PlayerMovementStatics>().instance.Get();
}

void TopDownCharacterMovementControllerRb::OnStart() {
  Rigidbody = object().GetComponent<engine::Rigidbody>();
  // A config replaces the RotateSpeed set on the component.
  if (config) RotateSpeed = config->RotateSpeed;
  world().Statics<PlayerMovementStatics>().instance = this;
}

engine::Rigidbody* TopDownCharacterMovementControllerRb::body_() const { return Rigidbody.Get(); }

float TopDownCharacterMovementControllerRb::UpgadeSpeedModifier() const {
  return _playerBoostFeature != nullptr ? _playerBoostFeature->GetBoost(PlayerBoostType::MovementSpeed)
                                        : 0.0f;
}

float TopDownCharacterMovementControllerRb::CurrentSpeed() const {
  // Bonus and boost are summed before scaling, not compounded: base 5 with 0.2 and 0.3 gives 5 + 5
  // * 0.5 = 7.5.
  return Speed() + Speed() * (BonusSpeed() + UpgadeSpeedModifier());
}

void TopDownCharacterMovementControllerRb::Move() {
  // Runs before the stop check so that the stop event is still raised when input ends. The events
  // compare with exact zero and isStop with 0.05, so input of length 0.03 counts as moving here
  // while the body stands.
  MovementEvents();
  if (isStop()) {
    if (engine::Rigidbody* rigid = body_()) rigid->SetVelocity(Vec3(0));
    return;
  }
  Look();
  ChangePosition();
}

Vec3 TopDownCharacterMovementControllerRb::Look() {
  Vec3 target = transform().position() + MoveModified() * Speed();
  engine::Transform& rotated = body();
  Vec3 along = NormalizedOrZero(target - rotated.position());
  along.y = 0;
  const engine::Time& time = world().time;
  // At time scale 0 a called step has no pace, and a zero direction no rotation: keep facing.
  if (glm::length(along) == 0.0f || time.timeScale <= 0) return target;
  // Dividing by the time scale turns game time back into real time: a deltaTime of 0.01 at scale
  // 0.5 counts as 0.02, and RotateSpeed 12 gives a factor of 0.24. The clamp keeps a long step
  // from turning past the target.
  float factor = std::clamp(RotateSpeed * time.deltaTime / time.timeScale, 0.0f, 1.0f);
  // Starts from the held facing, since the body's own rotation may have been written back by the
  // simulation; several steps in a frame thus build on each other.
  Face(glm::slerp(Facing(), engine::LookRotation(along), factor));
  return target;
}

void TopDownCharacterMovementControllerRb::ChangePosition() {
  if (isStop()) return;
  engine::Rigidbody* rigid = body_();
  if (rigid == nullptr) return;
  Vec3 direction = MoveModified();
  float speed = CurrentSpeed();
  // The vertical velocity is passed through, so walking does not cancel a fall.
  rigid->SetVelocity({direction.x * speed, rigid->velocity().y, direction.z * speed});
}

void TopDownCharacterMovementControllerRb::Describe(
    engine::Schema<TopDownCharacterMovementControllerRb>& controller) {
  controller.Base<TopDownCharacterMovementController>()
      .Field("RotateSpeed", &TopDownCharacterMovementControllerRb::RotateSpeed)
      .Service(&TopDownCharacterMovementControllerRb::_playerBoostFeature)
      .Operation("isStop", &TopDownCharacterMovementControllerRb::isStop);
}

}  // namespace game
