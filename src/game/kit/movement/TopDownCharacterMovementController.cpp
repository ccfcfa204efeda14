/*
 * Walks an object by translating its transform along camera-relative input. A Move step raises
 * start and stop events, turns the body, then translates, and all three derive from MoveVector, so
 * clearing CanMove stills them together. Turns go through Face, which applies the rotation at once
 * and holds it for Frame to write again. BlockAndLookAt suspends this until UnblockMovement.
 */
#include "game/kit/movement/TopDownCharacterMovementController.h"

#include "engine/camera/SceneCamera.h"
#include "engine/scene/World.h"

namespace game {

using engine::Vec3;

// The threshold avoids dividing by a zero or tiny length. (3, 0, 4) has length 5 and becomes (0.6,
// 0, 0.8).
Vec3 NormalizedOrZero(Vec3 vector) {
  float length = glm::length(vector);
  return length > 0.00001f ? vector / length : Vec3(0);
}

void TopDownCharacterMovementController::OnCreated() {
  MovementController::OnCreated();
  if (RotateBody.IsEmpty()) RotateBody = &transform();
}

engine::Transform& TopDownCharacterMovementController::body() {
  // Falls back to the walker's own transform when the chosen body no longer exists.
  engine::Transform* rotated = RotateBody.Get();
  return rotated != nullptr ? *rotated : transform();
}

Vec3 TopDownCharacterMovementController::MoveVector() {
  if (!CanMove) return Vec3(0);
  IMoveInput& in = input();
  return {in.Horizontal(), 0, in.Vertical()};
}

Vec3 TopDownCharacterMovementController::MoveModified() {
  Vec3 forward = engine::kForward;
  Vec3 right = engine::kRight;
  // Without a main camera, the world's forward and right axes steer the walker.
  if (engine::SceneCamera* camera = engine::SceneCamera::Main(world())) {
    forward = camera->transform().forward();
    right = camera->transform().right();
  }
  // Flattening and then normalizing keeps a tilted camera from weakening forward input: (0, -0.8,
  // 0.6) becomes (0, 0, 0.6), then (0, 0, 1). The sum is normalized as well, so input (1, 0, 1)
  // gives about (0.71, 0, 0.71) and diagonals are no faster.
  forward.y = 0;
  right.y = 0;
  Vec3 move = MoveVector();
  return NormalizedOrZero(NormalizedOrZero(forward) * move.z + NormalizedOrZero(right) * move.x);
}

// Fires on a change between zero and non-zero input, with isMoving remembering the previous state,
// so held input raises one start. Listeners run before isMoving is updated and still read the old
// value.
void TopDownCharacterMovementController::MovementEvents() {
  bool zero = IsZeroMagnitude();
  if (!zero && !isMoving) {
    OnMovementStart();
    isMoving = true;
  } else if (zero && isMoving) {
    OnMovementStop();
    isMoving = false;
  }
}

// Aims at the point one fixed step ahead. With speed 5, no bonus, a step of 0.02 and direction (1,
// 0, 0), that point lies 0.1 along x. It takes the body's own height, so the turn stays level.
// When the point coincides with the body, as with no input and a body at the walker's position,
// the facing is kept.
Vec3 TopDownCharacterMovementController::Look() {
  float speed = Speed() + BonusSpeed();
  float step = world().time.fixedDeltaTime;
  Vec3 direction = MoveModified();
  Vec3 at = transform().position();
  engine::Transform& rotated = body();
  Vec3 target{at.x + direction.x * step * speed, rotated.position().y, at.z + direction.z * step * speed};
  Vec3 along = target - rotated.position();
  if (glm::length(along) > 0.00001f) Face(engine::LookRotation(along));
  return target;
}

void TopDownCharacterMovementController::ChangePosition() {
  // The bonus is added as plain speed, so 5 and 1 walk at 6. TopDownCharacterMovementControllerRb
  // instead treats it as a fraction of the base speed.
  transform().Translate(MoveModified() * (Speed() + BonusSpeed()) * world().time.deltaTime);
}

void TopDownCharacterMovementController::Move() {
  // While held on a target the whole step is skipped, events included, and isMoving keeps its last
  // value.
  if (isLookingAtTarget) return;
  MovementEvents();
  Look();
  ChangePosition();
}

void TopDownCharacterMovementController::LookAtPoint(Vec3 targetPoint) {
  engine::Transform& rotated = body();
  // The height difference is dropped so that a higher or lower point does not tip the body.
  Vec3 along{targetPoint.x - rotated.position().x, 0, targetPoint.z - rotated.position().z};
  // Looking at one's own spot has no direction: keep facing where the body faces.
  if (glm::length(along) > 0.00001f) Face(engine::LookRotation(along));
}

void TopDownCharacterMovementController::Face(engine::Quat rotation) {
  facing_ = rotation;
  facingHeld_ = true;
  body().SetRotation(rotation);
}

engine::Quat TopDownCharacterMovementController::Facing() {
  return facingHeld_ ? facing_ : body().rotation();
}

// Writes a held turn once. After several Face calls in a frame the last rotation wins. It sets the
// rotation directly because Face would raise facingHeld_ again and the turn would never be
// released.
void TopDownCharacterMovementController::Frame(float) {
  if (!facingHeld_) return;
  facingHeld_ = false;
  body().SetRotation(facing_);
}

void TopDownCharacterMovementController::BlockAndLookAt(Vec3 targetPoint) {
  CanMove = false;
  isLookingAtTarget = true;
  LookAtPoint(targetPoint);
}

void TopDownCharacterMovementController::UnblockMovement() {
  // CanMove is shared with SetMovementOn, so this also lifts a stop that was set there.
  CanMove = true;
  isLookingAtTarget = false;
}

void TopDownCharacterMovementController::LookAtObject(engine::Transform* target) {
  if (target != nullptr) LookAtPoint(target->position());
}

void TopDownCharacterMovementController::BlockAndLookAtObject(engine::Transform* target) {
  if (target != nullptr) BlockAndLookAt(target->position());
}

void TopDownCharacterMovementController::Describe(
    engine::Schema<TopDownCharacterMovementController>& controller) {
  // The operations LookAtPoint and BlockAndLookAt bind to the variants that take a transform,
  // which ignore a null target.
  controller.Base<MovementController>()
      .Field("RotateBody", &TopDownCharacterMovementController::RotateBody)
      .Field("CanMove", &TopDownCharacterMovementController::CanMove)
      .Field("isLookingAtTarget", &TopDownCharacterMovementController::isLookingAtTarget)
      .Field("OnMovementStop", &TopDownCharacterMovementController::OnMovementStop)
      .Field("OnMovementStart", &TopDownCharacterMovementController::OnMovementStart)
      .Operation("SetMovementOn", &TopDownCharacterMovementController::SetMovementOn)
      .Operation("UnblockMovement", &TopDownCharacterMovementController::UnblockMovement)
      .Operation("LookAtPoint", &TopDownCharacterMovementController::LookAtObject)
      .Operation("BlockAndLookAt", &TopDownCharacterMovementController::BlockAndLookAtObject);
}

}  // namespace game
