#pragma once

#include "game/kit/movement/TopDownCharacterMovementController.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PlayerBoostFeature;
class TopDownCharacterMovementControllerRb;

/// Which body walker started last in this world: the player's controller.
struct PlayerMovementStatics {
  engine::Handle<TopDownCharacterMovementControllerRb> instance;
};

/// The player's walker: sets the velocity of its physics body (gravity keeps the vertical
/// part) and turns its body smoothly toward where it walks, at the same real-time pace at any
/// game speed. Its speed is the base speed raised by the permanent movement boost and, while
/// switched on, the bonus, both as fractions of the base speed.
class TopDownCharacterMovementControllerRb : public TopDownCharacterMovementController {
 public:
  float RotateSpeed = 12;

  /// The controller that started last; none once it is destroyed.
  static TopDownCharacterMovementControllerRb* Instance(engine::World& world);

  /// The permanent movement boost (a fraction; 0 when none is stored).
  float UpgadeSpeedModifier() const;
  /// Standing still for the helpers: input shorter than 0.05.
  bool isStop() { return glm::length(MoveVector()) < 0.05f; }
  /// The walking speed this step would use.
  float CurrentSpeed() const;

  void Move() override;
  engine::Vec3 Look() override;
  void ChangePosition() override;

  void OnStart() override;

  static void Describe(engine::Schema<TopDownCharacterMovementControllerRb>& controller);

 private:
  engine::Rigidbody* body_() const;
  engine::Handle<engine::Rigidbody> Rigidbody;
  PlayerBoostFeature* _playerBoostFeature = nullptr;
};

}  // namespace game
