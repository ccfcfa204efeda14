/*
 * Decides when the polled activators fire: two by distance to a target, one by being armed. Each
 * Check returns whether this poll should fire. DistanceActivator also tracks whether the target is
 * in range and runs a state list when that changes, whereas OldDistanceActivator keeps a flag only
 * for its OneTime mode.
 */
#include "game/kit/activators/DistanceActivator.h"

#include <glm/geometric.hpp>

#include "engine/scene/World.h"

namespace game {

std::optional<float> DistanceToTarget(const engine::Transform& from,
                                      const engine::Handle<engine::Transform>& target) {
  engine::Transform* to = target.Get();
  if (to == nullptr) return std::nullopt;
  return glm::distance(from.position(), to->position());
}

void DistanceActivator::SetActivated(bool value) {
  // Repeating the current state runs no list, which lets Check call this on every poll.
  if (value == _activated) return;
  if (value) {
    OnStateOff.Activate();
  } else {
    OnStateOn.Activate();
  }
  // Changed after the list has run, so a listener that reads activated() still sees the previous
  // state.
  _activated = value;
}

bool DistanceActivator::Check() {
  std::optional<float> distance = DistanceToTarget(transform(), target);
  if (!distance) return false;
  bool inRange = *distance <= ActivateDistance;
  if (ConstantActivate) {
    SetActivated(inRange);
    return _activated;
  }
  // Only the poll that finds the target newly in range returns true. With ActivateDistance 5,
  // polls at 6, 5, 3 and 7 give false, true, false, false; with ConstantActivate they give false,
  // true, true, false.
  if (!_activated && inRange) {
    SetActivated(true);
    return true;
  }
  if (_activated && !inRange) SetActivated(false);
  return false;
}

void DistanceActivator::Describe(engine::Schema<DistanceActivator>& activator) {
  activator.Base<RepetebleActivator>()
      .Field("target", &DistanceActivator::target)
      .Field("ConstantActivate", &DistanceActivator::ConstantActivate)
      .Field("ActivateDistance", &DistanceActivator::ActivateDistance)
      .Field("OnStateOn", &DistanceActivator::OnStateOn)
      .Field("OnStateOff", &DistanceActivator::OnStateOff)
      .Operation("SetTarget", &DistanceActivator::SetTarget)
      .Operation("Restart", &DistanceActivator::Restart)
      .Operation("activated", &DistanceActivator::activated)
      .Operation("SetActivated", &DistanceActivator::SetActivated);
}

bool OldDistanceActivator::Check() {
  std::optional<float> distance = DistanceToTarget(transform(), target);
  if (!distance || *distance > ActivateDistance) return false;
  if (!OneTime) return true;
  // Leaving the range doesn't clear the flag, so a OneTime trigger stays spent until Restart.
  if (activated) return false;
  activated = true;
  return true;
}

void OldDistanceActivator::Describe(engine::Schema<OldDistanceActivator>& activator) {
  activator.Base<RepetebleOutInteractActivator>()
      .Field("OneTime", &OldDistanceActivator::OneTime)
      .Field("ActivateDistance", &OldDistanceActivator::ActivateDistance)
      .Field("target", &OldDistanceActivator::target)
      .Operation("SetTarget", &OldDistanceActivator::SetTarget)
      .Operation("SetInteract", &OldDistanceActivator::SetInteract)
      .Operation("Restart", &OldDistanceActivator::Restart);
}

void TimeDelayActivator::SetActive(bool setLastTime) {
  active = true;
  // With true, the delay counts from now; with false, the earlier stamp stays, so time already
  // passed counts toward the delay.
  if (setLastTime) lastActivateTime = static_cast<float>(world().time.time);
}

}  // namespace game
