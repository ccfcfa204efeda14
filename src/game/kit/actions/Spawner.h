#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/kit/activators/Interact.h"

namespace engine {
class Assets;
class Random;
}  // namespace engine

namespace game {

/// One template a spawner may copy, with its weight and whether it may be chosen yet.
struct SpawnedObject {
  /// Resource path of the template.
  std::string templatePath;
  float probability = 1;
  bool isUnlocked = true;

  static void Describe(engine::Schema<SpawnedObject>& entry) {
    entry.Field("template", &SpawnedObject::templatePath)
        .Field("probability", &SpawnedObject::probability)
        .Field("isUnlocked", &SpawnedObject::isUnlocked);
  }
};

/// The templates a spawner chooses from: by weight or evenly, among the unlocked ones, and
/// optionally never the same one twice in a row.
struct SpawnedObjects {
  bool DontSpawnSameInRow = false;
  bool EqualProbability = false;
  std::vector<SpawnedObject> objects;
  /// Index of the entry picked last; -1 for none.
  int LastSpawned = -1;

  /// The template path of the chosen entry, or empty when no entry is eligible.
  std::string Select(engine::Random& random);
  std::vector<SpawnedObject>& GetSpawnObjects() { return objects; }

  static void Describe(engine::Schema<SpawnedObjects>& list) {
    list.Field("DontSpawnSameInRow", &SpawnedObjects::DontSpawnSameInRow)
        .Field("EqualProbability", &SpawnedObjects::EqualProbability)
        .Field("objects", &SpawnedObjects::objects);
  }
};

/// Base of the actions that make objects from templates at a spawn point and tell their
/// owners (dispensers, stacks, droppers, bot spawners) about each object made.
class Spawner : public VexAction {
 public:
  engine::Handle<engine::Transform> spawnPoint;
  engine::Handle<engine::Transform> spawnParent;
  engine::Signal<engine::Object*> AfterSpawn;

  void OnCreated() override;
  /// Spawns once at `newSpawnPoint`, then puts the authored point back.
  void SpawnFromPoint(engine::Transform* newSpawnPoint);
  void AfterSpawnInvoke(engine::Object* obj) { AfterSpawn.Raise(obj); }

  static void Describe(engine::Schema<Spawner>& spawner);

 protected:
  /// A copy of the template at the spawn point, with the template's rotation, under the spawn
  /// parent; nullptr when the template is missing.
  engine::Object* SpawnCopy(const std::string& templatePath);
  /// Copies the entry `list` picks, raises `onSpawn`, then `AfterSpawn` with the copy; nothing
  /// when no entry is eligible.
  void SpawnChosen(SpawnedObjects& list, engine::EventList<>& onSpawn);

 private:
  engine::Assets* assets_ = nullptr;
};

/// Spawns one of several templates, chosen by its list, each time it is activated.
class MultipleSpawner : public Spawner {
 public:
  SpawnedObjects spawnObjects;
  engine::EventList<> OnObjectSpawn;

  void Activate() override;
  void SetSpawnedObjectUnlocked(int spawnedObjectIndex);
  /// Never locks the last unlocked entry.
  void SetSpawnedObjectLocked(int spawnedObjectIndex);
  int GetUnlockedNumber() const;

  static void Describe(engine::Schema<MultipleSpawner>& spawner);
};

/// Spawns its one template, each activation with the given probability.
class OneObjectSpawner : public Spawner {
 public:
  std::string spawnObject;
  float Probability = 1;

  void Activate() override;
  void SetSpawnObject(std::string obj) { spawnObject = std::move(obj); }
  void SetProbability(float probability) { Probability = probability; }

  static void Describe(engine::Schema<OneObjectSpawner>& spawner);
};

}  // namespace game
