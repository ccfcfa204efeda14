/*
 * Keeps a walker's speed, bonus and choice of input. Speed and bonus are written straight into the
 * config asset, so a change reaches every controller sharing it, while the bonus switch belongs to
 * one controller. OnCreated must run before input(), because it sets the fallback that input()
 * dereferences. PhysicsStep calls Move only for a Repeatable config; otherwise moving is up to the
 * caller.
 */
#include "game/kit/movement/MovementController.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/kit/movement/MoveFeature.h"

namespace game {

float MovementController::Speed() const { return config ? config->Speed : 0.0f; }

void MovementController::SetSpeed(float speed) {
  if (config) config->Speed = speed;
}

float MovementController::BonusSpeed() const {
  // Switching off hides the bonus without erasing it from the asset.
  return isBonusSpeedActivated && config ? config->BonusSpeed : 0.0f;
}

void MovementController::SetBonusSpeed(float bonus) {
  if (config) config->BonusSpeed = bonus;
}

void MovementController::LegacyBoostCall() {
  // Only logs; the setters, adders and removers that change the bonus still do so after this call.
  engine::Log::Error("[MovementController] Replace it with ActivateSpeedBoost");
}

// `percent` is a fraction: speed 5 with 0.2 stores a bonus of 1. The result is a fixed number, so
// a later SetSpeed does not rescale it.
void MovementController::BonusSpeedSetByPercent(float percent) { SetBonusSpeed(Speed() * percent); }

void MovementController::SetSpeedBoost(float speedBoost) {
  LegacyBoostCall();
  SetBonusSpeed(speedBoost);
}

void MovementController::AddSpeedBoost(float speedBoost) {
  LegacyBoostCall();
  SetBonusSpeed(BonusSpeed() + speedBoost);
}

void MovementController::AddSpeedBoostByPercentage(float) { LegacyBoostCall(); }

void MovementController::RemoveSpeedBoost(float speedBoost) {
  LegacyBoostCall();
  // The clamp keeps the bonus from turning negative: with 2 switched on, removing 3 stores 0, not
  // -1.
  SetBonusSpeed(std::max(0.0f, BonusSpeed() - speedBoost));
}

void MovementController::RemoveSpeedBoost() {
  LegacyBoostCall();
  SetBonusSpeed(0);
}

void MovementController::OnCreated() {
  // With a placed input authored, the feature is not asked, and the fallback becomes this
  // controller's own axes reader.
  if (MoveInput.IsEmpty() && _moveFeature != nullptr) fallback_ = _moveFeature->GetMoveInput();
  // Also covers a missing feature and one that returned null, so the fallback is never null after
  // this. `axes_` owns the reader; `fallback_` is a plain pointer because it may instead point to
  // the input owned by the feature.
  if (fallback_ == nullptr) {
    axes_ = std::make_unique<JoystickInput>(world());
    fallback_ = axes_.get();
  }
}

IMoveInput& MovementController::input() {
  // Looked up on every call, so the fallback takes over as soon as the placed input is gone.
  if (game::MoveInput* placed = MoveInput.Get()) return *placed;
  return *fallback_;
}

void MovementController::PhysicsStep(float) {
  // Without a config nothing moves from here; Move can still be called directly or through its
  // operation.
  if (config && config->MoveType == moveType::Repeatable) Move();
}

void MovementController::Describe(engine::Schema<MovementController>& controller) {
  // RemoveSpeedBoost is overloaded, so its address is ambiguous without the casts that pick each
  // form.
  controller.Base<BaseController<MovementConfig>>()
      .Field("MoveInput", &MovementController::MoveInput)
      .Field("isBonusSpeedActivated", &MovementController::isBonusSpeedActivated)
      .Service(&MovementController::_moveFeature)
      .Operation("ActivateSpeedBoost", &MovementController::ActivateSpeedBoost)
      .Operation("BonusSpeedSetByPercent", &MovementController::BonusSpeedSetByPercent)
      .Operation("SetSpeedBoost", &MovementController::SetSpeedBoost)
      .Operation("AddSpeedBoost", &MovementController::AddSpeedBoost)
      .Operation("AddSpeedBoostByPercentage", &MovementController::AddSpeedBoostByPercentage)
      .Operation("RemoveSpeedBoost",
                 static_cast<void (MovementController::*)(float)>(&MovementController::RemoveSpeedBoost))
      .Operation("RemoveSpeedBoost",
                 static_cast<void (MovementController::*)()>(&MovementController::RemoveSpeedBoost))
      .Operation("Move", &MovementController::Move);
}

}  // namespace game
