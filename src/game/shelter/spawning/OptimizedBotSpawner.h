#pragma once

#include "engine/scene/EventList.h"
#include "game/kit/actions/Spawner.h"

namespace game {

class SetBotEvents;

/// The hobo spawner of a shelter: each activation makes one hobo from its weighted templates,
/// but only while some zone of the route is open and can take one (a free station or queue
/// space). The zones' stations and queue places are the only limit on the number of hobos.
class OptimizedBotSpawner : public Spawner {
 public:
  SpawnedObjects spawnObjects;
  engine::Handle<SetBotEvents> setBotEvents;
  engine::EventList<> OnObjectSpawn;

  void Activate() override;
  /// Whether some zone of the route can take a hobo now.
  bool GoToNextZone() const;
  void SetSpawnedObjectUnlocked(int index);
  void SetSpawnedObjectLocked(int index);

  static void Describe(engine::Schema<OptimizedBotSpawner>& spawner);
};

}  // namespace game
