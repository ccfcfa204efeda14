/*
 * Spawns a hobo on activation, provided a zone on the route has room. Activate asks GoToNextZone,
 * which walks the zone list held by the linked SetBotEvents, and on a yes passes the templates and
 * their spawn event to the base spawner's SpawnChosen.
 */
#include "game/shelter/spawning/OptimizedBotSpawner.h"

#include "engine/scene/World.h"
#include "game/shelter/spawning/SetBotEvents.h"
#include "game/shelter/zones/Event.h"

namespace game {

bool OptimizedBotSpawner::GoToNextZone() const {
  SetBotEvents* setter = setBotEvents.Get();
  if (setter == nullptr) return false;
  for (const auto& handle : setter->GetZones()) {
    // A missing or closed zone is skipped. With no setter, or an empty route, the answer is false
    // and the activation makes nothing.
    Event* zone = handle.Get();
    if (zone != nullptr && zone->isOpened && zone->CanGo()) return true;
  }
  return false;
}

void OptimizedBotSpawner::Activate() {
  if (GoToNextZone()) SpawnChosen(spawnObjects, OnObjectSpawn);
}

void OptimizedBotSpawner::SetSpawnedObjectUnlocked(int index) {
  auto& objects = spawnObjects.objects;
  // An index outside the list is ignored: with 3 templates, 0 to 2 set a flag, -1 and 3 do
  // nothing.
  if (index >= 0 && index < static_cast<int>(objects.size()))
    objects[static_cast<size_t>(index)].isUnlocked = true;
}

void OptimizedBotSpawner::SetSpawnedObjectLocked(int index) {
  auto& objects = spawnObjects.objects;
  if (index >= 0 && index < static_cast<int>(objects.size()))
    objects[static_cast<size_t>(index)].isUnlocked = false;
}

void OptimizedBotSpawner::Describe(engine::Schema<OptimizedBotSpawner>& spawner) {
  spawner.Base<Spawner>()
      .Field("spawnObjects", &OptimizedBotSpawner::spawnObjects)
      .Field("setBotEvents", &OptimizedBotSpawner::setBotEvents)
      .Field("OnObjectSpawn", &OptimizedBotSpawner::OnObjectSpawn)
      .Operation("GoToNextZone", &OptimizedBotSpawner::GoToNextZone)
      .Operation("SetSpawnedObjectUnlocked", &OptimizedBotSpawner::SetSpawnedObjectUnlocked)
      .Operation("SetSpawnedObjectLocked", &OptimizedBotSpawner::SetSpawnedObjectLocked);
}

}  // namespace game
