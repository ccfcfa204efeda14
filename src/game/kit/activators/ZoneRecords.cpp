#include "game/kit/activators/ZoneRecords.h"

#include <algorithm>

namespace game {

void ZoneRecords::Record(engine::Transform* target) {
  engine::Handle<engine::Transform> held(target);
  if (std::find(colliders.begin(), colliders.end(), held) == colliders.end()) colliders.push_back(held);
}

void ZoneRecords::Forget(engine::Transform* target) {
  std::erase(colliders, engine::Handle<engine::Transform>(target));
}

void ZoneRecords::Fire(engine::EventList<engine::Transform*>& list, engine::Transform* target) {
  objectsOnTriger = static_cast<int>(
      std::count_if(colliders.begin(), colliders.end(), [](const auto& record) { return record.IsAlive(); }));
  if (only_one && !(TargetTransform == engine::Handle<engine::Transform>(target))) return;
  if (trigerType == TriggerType::All || (trigerType == TriggerType::FirstOnly && objectsOnTriger < 2)) {
    list.Invoke(target);
  }
}

}  // namespace game
