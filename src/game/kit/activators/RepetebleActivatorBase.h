#pragma once

#include <array>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/References.h"
#include "game/kit/activators/ActivatorBase.h"
#include "game/kit/activators/Interact.h"

namespace game {

/// When a repeating activator is polled: each frame, or on each physics step.
enum class updateType { Frame = 0, PhysicsStep = 1 };
constexpr auto EnumNames(updateType) { return std::array<std::string_view, 2>{"Frame", "PhysicsStep"}; }

/// Base of the activators that poll their condition and fire every time it holds, at most once
/// per `activateDelay` seconds of game time (measured from the end of the last firing).
/// Subclasses sample their input inside `Check`, so the delay paces the sampling too.
class RepetebleActivatorBase : public ActivatorBase {
 public:
  updateType UpdateType = updateType::PhysicsStep;
  float activateDelay = 0;
  float lastActivateTime = 0;
  bool ActiveOnlyDuringTheGame = false;
  bool isUpdating = true;

  bool Check() override { return isUpdating; }
  void StartUpdating() { isUpdating = true; }
  void EndUpdating() { isUpdating = false; }
  void SetDelay(int newDelay) { activateDelay = static_cast<float>(newDelay); }

  void OnStart() override { lastActivateTime = -activateDelay; }
  void Frame(float) {
    if (UpdateType == updateType::Frame) Poll();
  }
  void PhysicsStep(float) {
    if (UpdateType == updateType::PhysicsStep) Poll();
  }

  static void Describe(engine::Schema<RepetebleActivatorBase>& activator);

 private:
  void Poll();
};

/// A repeating activator that fires its own list and named actions.
class RepetebleActivator : public RepetebleActivatorBase {
 public:
  includedInteract<> Interact;
  NamedActions actions;

  void Activate() override {
    Interact.Activate();
    ActivateAll(actions, nullptr);
  }

  static void Describe(engine::Schema<RepetebleActivator>& activator) {
    activator.Base<RepetebleActivatorBase>()
        .Field("Interact", &RepetebleActivator::Interact)
        .Field("actions", &RepetebleActivator::actions);
  }
};

/// A repeating activator that fires an `Interact` component of the scene.
class RepetebleOutInteractActivator : public RepetebleActivatorBase {
 public:
  engine::Handle<game::Interact> Interact;

  void Activate() override {
    if (game::Interact* target = Interact.Get()) target->Events.Invoke();
  }

  static void Describe(engine::Schema<RepetebleOutInteractActivator>& activator) {
    activator.Base<RepetebleActivatorBase>().Field("Interact", &RepetebleOutInteractActivator::Interact);
  }
};

}  // namespace game
