#pragma once

#include <optional>

#include "engine/scene/References.h"
#include "game/kit/activators/RepetebleActivatorBase.h"

namespace game {

/// The distance from `from` to a target, or none while the target is not given or is gone.
std::optional<float> DistanceToTarget(const engine::Transform& from,
                                      const engine::Handle<engine::Transform>& target);

/// Fires when its target comes within `ActivateDistance`: once per entry into range, or on
/// every poll while in range with `ConstantActivate`. Each change of state runs a state list
/// first (coming into range runs `OnStateOff`, leaving it `OnStateOn`). Without a live target
/// nothing is tested and the state stays.
class DistanceActivator : public RepetebleActivator {
 public:
  engine::Handle<engine::Transform> target;
  bool ConstantActivate = false;
  float ActivateDistance = 0;
  includedInteract<> OnStateOn;
  includedInteract<> OnStateOff;

  bool activated() const { return _activated; }
  void SetActivated(bool value);
  void SetTarget(engine::Transform* newTarget) { target = newTarget; }
  void Restart() { SetActivated(false); }
  bool Check() override;

  static void Describe(engine::Schema<DistanceActivator>& activator);

 private:
  bool _activated = false;
};

/// The older distance trigger that fires an `Interact`: on every poll in range, or with
/// `OneTime` once until `Restart`.
class OldDistanceActivator : public RepetebleOutInteractActivator {
 public:
  bool OneTime = false;
  bool activated = false;
  float ActivateDistance = 0;
  engine::Handle<engine::Transform> target;

  void SetTarget(engine::Transform* newTarget) { target = newTarget; }
  void SetInteract(game::Interact* interact) { Interact = interact; }
  void Restart() { activated = false; }
  bool Check() override;

  static void Describe(engine::Schema<OldDistanceActivator>& activator);
};

/// Fires once, a delay after it is armed by `SetActive`, then waits to be armed again.
class TimeDelayActivator : public RepetebleActivator {
 public:
  bool active = false;

  void SetActive(bool setLastTime);
  bool Check() override { return active; }
  void Activate() override {
    RepetebleActivator::Activate();
    active = false;
  }

  static void Describe(engine::Schema<TimeDelayActivator>& activator) {
    activator.Base<RepetebleActivator>()
        .Field("active", &TimeDelayActivator::active)
        .Operation("SetActive", &TimeDelayActivator::SetActive);
  }
};

}  // namespace game
