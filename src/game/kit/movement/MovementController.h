#pragma once

#include <memory>

#include "game/framework/core/BaseController.h"
#include "game/kit/movement/ISpeedBoostable.h"
#include "game/kit/movement/MoveInput.h"
#include "game/kit/movement/MovementConfig.h"

namespace game {

class MoveFeature;

/// Base of the walkers: reads a move input (the run's joystick unless one is placed on the
/// object), owns the speed and the switched bonus, which live in the shared movement asset,
/// and moves on every physics step when the asset says so. Subclasses say how to move.
class MovementController : public BaseController<MovementConfig>, public ISpeedBoostable {
 public:
  engine::Handle<game::MoveInput> MoveInput;
  bool isBonusSpeedActivated = false;

  float Speed() const;
  void SetSpeed(float speed);
  /// The asset's bonus while the bonus is switched on, else 0.
  float BonusSpeed() const;
  void SetBonusSpeed(float bonus);

  /// The switch the scenes use for the bonus.
  void ActivateSpeedBoost(bool toActivate) { isBonusSpeedActivated = toActivate; }
  void BonusSpeedSetByPercent(float percent) override;
  void SetSpeedBoost(float speedBoost) override;
  void AddSpeedBoost(float speedBoost) override;
  void AddSpeedBoostByPercentage(float speedBoostPercentage);
  void RemoveSpeedBoost(float speedBoost) override;
  void RemoveSpeedBoost() override;

  virtual void Move() {}

  void OnCreated() override;
  void PhysicsStep(float dt);

  static void Describe(engine::Schema<MovementController>& controller);

 protected:
  /// The input in use: the placed one while it lives, else the joystick, else the named axes.
  IMoveInput& input();
  MoveFeature* _moveFeature = nullptr;

 private:
  static void LegacyBoostCall();
  IMoveInput* fallback_ = nullptr;
  std::unique_ptr<JoystickInput> axes_;
};

}  // namespace game
