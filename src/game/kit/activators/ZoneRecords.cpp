/*
 * Records the objects in a zone and applies its firing rule, which depends on how many of them are
 * still alive.
 */
#include "game/kit/activators/ZoneRecords.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace game {

void ZoneRecords::Record(engine::Transform* target) {
  engine::Handle<engine::Transform> held(target);
  // Recording an object twice would inflate the live count and silence a first-only zone.
  if (std::find(colliders.begin(), colliders.end(), held) == colliders.end()) colliders.push_back(held);
}

void ZoneRecords::Forget(engine::Transform* target) {
  std::erase(colliders, engine::Handle<engine::Transform>(target));
}

bool ZoneRecords::StayDue(engine::World& world, float lastActivated, float delay) {
  return world.time.time >= static_cast<double>(lastActivated) + static_cast<double>(delay);
}

void ZoneRecords::Fire(engine::EventList<engine::Transform*>& list, engine::Transform* target) {
  // Counted before the target test, so the field is refreshed even when the firing is refused.
  objectsOnTriger = static_cast<int>(
      std::count_if(colliders.begin(), colliders.end(), [](const auto& record) { return record.IsAlive(); }));
  if (only_one && !(TargetTransform == engine::Handle<engine::Transform>(target))) return;
  // In a first-only zone, two live records block the list; one or none lets it fire.
  if (trigerType == TriggerType::All || (trigerType == TriggerType::FirstOnly && objectsOnTriger < 2)) {
    list.Invoke(target);
  }
}

}  // namespace game
