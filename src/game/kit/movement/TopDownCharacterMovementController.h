#pragma once

#include "engine/core/Maths.h"
#include "game/kit/movement/MovementController.h"

namespace game {

/// A walker moved by its transform: camera-relative, direction only (any deflection walks at
/// full speed), turning its body toward where it goes. Raises a start and a stop event when
/// the input leaves and returns to exactly zero, and can be held still facing a point.
class TopDownCharacterMovementController : public MovementController {
 public:
  engine::Handle<engine::Transform> RotateBody;
  bool CanMove = true;
  bool isLookingAtTarget = false;
  engine::EventList<> OnMovementStop;
  engine::EventList<> OnMovementStart;
  bool isMoving = false;

  /// The input as (horizontal, 0, vertical) while movement is allowed, else zero.
  engine::Vec3 MoveVector();
  bool IsZeroMagnitude() { return glm::length(MoveVector()) == 0.0f; }

  void SetMovementOn(bool state) { CanMove = state; }
  void LookAtPoint(engine::Vec3 targetPoint);
  void BlockAndLookAt(engine::Vec3 targetPoint);
  void UnblockMovement();
  /// The same for event lists, which name an object rather than a point.
  void LookAtObject(engine::Transform* target);
  void BlockAndLookAtObject(engine::Transform* target);

  /// The walking direction in the ground plane seen from the main camera: length 1 or 0.
  virtual engine::Vec3 MoveModified();
  virtual engine::Vec3 Look();
  virtual void ChangePosition();
  void Move() override;

  void OnCreated() override;
  void Frame(float dt);

  static void Describe(engine::Schema<TopDownCharacterMovementController>& controller);

 protected:
  void MovementEvents();
  engine::Transform& body();
  /// Turns the body. A body under physics gets its pose written back by the simulation after
  /// each step, so the turn is also held here and written again once the frame's steps are done.
  void Face(engine::Quat rotation);
  /// Where the body faces, counting a turn still held for the end of the frame.
  engine::Quat Facing();

 private:
  engine::Quat facing_{1, 0, 0, 0};
  bool facingHeld_ = false;
};

/// A vector of length 0.00001 or less becomes zero; any other is scaled to length 1.
engine::Vec3 NormalizedOrZero(engine::Vec3 vector);

}  // namespace game
