/*
 * Decides at each poll whether a repeating activator fires: the delay must have passed, then
 * `Check` must hold, then the game must have started if that is required.
 */
#include "game/kit/activators/RepetebleActivatorBase.h"

#include "engine/scene/World.h"
#include "game/kit/activators/GameManager.h"

namespace game {

void RepetebleActivatorBase::Poll() {
  engine::World& w = world();
  // After a firing at 4.0 with a delay of 0.5, polls before 4.5 stop here. `OnStart` sets the last
  // time to minus the delay, so the first poll is not held back.
  if (w.time.time < static_cast<double>(lastActivateTime) + static_cast<double>(activateDelay)) return;
  if (!Check()) return;
  if (ActiveOnlyDuringTheGame && !GameManager::isStarted(w)) return;
  Activate();
  lastActivateTime = static_cast<float>(w.time.time);
}

void RepetebleActivatorBase::Describe(engine::Schema<RepetebleActivatorBase>& activator) {
  activator.Base<ActivatorBase>()
      .Field("UpdateType", &RepetebleActivatorBase::UpdateType)
      .Field("activateDelay", &RepetebleActivatorBase::activateDelay)
      .Field("ActiveOnlyDuringTheGame", &RepetebleActivatorBase::ActiveOnlyDuringTheGame)
      .Field("isUpdating", &RepetebleActivatorBase::isUpdating)
      .Operation("StartUpdating", &RepetebleActivatorBase::StartUpdating)
      .Operation("EndUpdating", &RepetebleActivatorBase::EndUpdating)
      .Operation("SetDelay", &RepetebleActivatorBase::SetDelay);
}

}  // namespace game
