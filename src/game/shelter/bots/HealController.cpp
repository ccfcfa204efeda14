/*
 * Raises a recovery pad from the physics step: OnCreated finds the pad and sets its capacity, and
 * PhysicsStep calls HealTick once TickSeconds have passed, using built-in defaults when no config
 * is set.
 */
#include "game/shelter/bots/HealController.h"

#include "engine/scene/World.h"

namespace game {

const HealConfig& HealController::Settings() const {
  static const HealConfig defaults;
  return config ? *config : defaults;
}

void HealController::OnCreated() {
  if (!stunPorggres.IsAlive()) stunPorggres = object().GetComponent<ProgressActivator>();
  // With the defaults, 600 units at 1 per tick of at least 0.1 s take 60 s or more to fill from
  // empty.
  if (ProgressActivator* pad = stunPorggres.Get()) pad->SetMaxCapacity(Settings().stunDifficulty);
}

void HealController::PhysicsStep(float) {
  if (!Settings().autoHeal) return;
  double now = world().time.time;
  if (now - _lastActivateTime < TickSeconds) return;
  _lastActivateTime = now;
  HealTick();
}

void HealController::HealTick() {
  if (ProgressActivator* pad = stunPorggres.Get()) pad->Add(Settings().autoHealByTick);
}

void HealController::Describe(engine::Schema<HealController>& heal) {
  heal.Base<BaseController<HealConfig>>()
      .Field("stunPorggres", &HealController::stunPorggres)
      .Operation("HealTick", &HealController::HealTick);
}

}  // namespace game
