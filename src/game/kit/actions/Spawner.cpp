/*
 * Picks a template path, copies that template at the spawn point and tells listeners about the
 * copy. Activate in each derived spawner starts the run: the multiple one asks its list for an
 * entry, the single one draws against its probability, and both make the object through SpawnCopy.
 * The spawn point is shared state that SpawnFromPoint changes for one run. An empty path or
 * missing prototype ends the run before listeners hear of it.
 */
#include "game/kit/actions/Spawner.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace game {

std::string SpawnedObjects::Select(engine::Random& random) {
  std::vector<int> eligible;
  for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
    if (!objects[static_cast<size_t>(i)].isUnlocked) continue;
    // If the entry picked last is the only unlocked one, nothing is eligible and the result is
    // empty.
    if (DontSpawnSameInRow && i == LastSpawned) continue;
    eligible.push_back(i);
  }
  if (eligible.empty()) return {};
  int chosen = eligible.back();
  if (EqualProbability) {
    chosen = eligible[static_cast<size_t>(random.Range(0, static_cast<int>(eligible.size())))];
  } else {
    // Lightest first, with equal weights kept in authored order. The order does not change an
    // entry's odds, only which draws land on it, and it puts the heaviest at the back.
    std::stable_sort(eligible.begin(), eligible.end(), [&](int a, int b) {
      return objects[static_cast<size_t>(a)].probability < objects[static_cast<size_t>(b)].probability;
    });
    float total = 0;
    for (int index : eligible) total += objects[static_cast<size_t>(index)].probability;
    // Each entry owns a stretch as long as its weight. Weights 3 and 1 sort to 1 and 3 with total
    // 4: a draw of 0.5 is below 1 and takes the first, a draw of 2 is below 4 and takes the
    // second.
    float r = random.Range(0.0f, total);
    float sum = 0;
    // Used when no running sum exceeds the draw, as when all the weights are 0 or the draw equals
    // the total.
    chosen = eligible.back();
    for (int index : eligible) {
      sum += objects[static_cast<size_t>(index)].probability;
      if (r < sum) {
        chosen = index;
        break;
      }
    }
  }
  LastSpawned = chosen;
  return objects[static_cast<size_t>(chosen)].templatePath;
}

void Spawner::OnCreated() {
  if (!spawnPoint) spawnPoint = engine::Handle<engine::Transform>(&transform());
}

void Spawner::SpawnFromPoint(engine::Transform* newSpawnPoint) {
  // Activate takes no argument, so the point is passed through the member and restored once the
  // spawn and its listeners are done.
  engine::Handle<engine::Transform> previous = spawnPoint;
  spawnPoint = engine::Handle<engine::Transform>(newSpawnPoint);
  Activate();
  spawnPoint = previous;
}

engine::Object* Spawner::SpawnCopy(const std::string& templatePath) {
  if (assets_ == nullptr || templatePath.empty()) return nullptr;
  engine::Object* prototype = assets_->Prototype(templatePath);
  if (prototype == nullptr) return nullptr;
  engine::Transform* point = spawnPoint.Get();
  // Without a live spawn point the copy appears at the spawner's own position.
  engine::Vec3 position = point != nullptr ? point->position() : transform().position();
  return assets_->Instantiate(templatePath, position, prototype->transform().localRotation(),
                              spawnParent.Get());
}

void Spawner::Describe(engine::Schema<Spawner>& spawner) {
  spawner.Base<VexAction>()
      .Field("spawnPoint", &Spawner::spawnPoint)
      .Field("spawnParent", &Spawner::spawnParent)
      .Operation("SpawnFromPoint", &Spawner::SpawnFromPoint)
      .Operation("AfterSpawnInvoke", &Spawner::AfterSpawnInvoke)
      .Service(&Spawner::assets_);
}

void Spawner::SpawnChosen(SpawnedObjects& list, engine::EventList<>& onSpawn) {
  std::string chosen = list.Select(world().random);
  if (chosen.empty()) return;
  engine::Object* copy = SpawnCopy(chosen);
  if (copy == nullptr) return;
  // Listeners of onSpawn run before AfterSpawn and may destroy the copy, so it is looked up again
  // through a handle instead of reusing the raw pointer.
  engine::Handle<engine::Object> made(copy);
  onSpawn.Invoke();
  AfterSpawnInvoke(made.Get());
}

void MultipleSpawner::Activate() { SpawnChosen(spawnObjects, OnObjectSpawn); }

void MultipleSpawner::SetSpawnedObjectUnlocked(int spawnedObjectIndex) {
  auto& objects = spawnObjects.objects;
  if (spawnedObjectIndex < 0 || spawnedObjectIndex >= static_cast<int>(objects.size())) return;
  objects[static_cast<size_t>(spawnedObjectIndex)].isUnlocked = true;
}

void MultipleSpawner::SetSpawnedObjectLocked(int spawnedObjectIndex) {
  auto& objects = spawnObjects.objects;
  if (spawnedObjectIndex < 0 || spawnedObjectIndex >= static_cast<int>(objects.size())) return;
  // With two entries unlocked, locking one works and locking the other is refused, so the list
  // keeps something to pick.
  if (GetUnlockedNumber() <= 1) return;
  objects[static_cast<size_t>(spawnedObjectIndex)].isUnlocked = false;
}

int MultipleSpawner::GetUnlockedNumber() const {
  return static_cast<int>(std::count_if(spawnObjects.objects.begin(), spawnObjects.objects.end(),
                                        [](const SpawnedObject& entry) { return entry.isUnlocked; }));
}

void MultipleSpawner::Describe(engine::Schema<MultipleSpawner>& spawner) {
  spawner.Base<Spawner>()
      .Field("spawnObjects", &MultipleSpawner::spawnObjects)
      .Field("OnObjectSpawn", &MultipleSpawner::OnObjectSpawn)
      .Operation("SetSpawnedObjectUnlocked", &MultipleSpawner::SetSpawnedObjectUnlocked)
      .Operation("SetSpawnedObjectLocked", &MultipleSpawner::SetSpawnedObjectLocked);
}

void OneObjectSpawner::Activate() {
  // Drawn before the checks, so each activation uses one random number even when nothing spawns. A
  // Probability of 1 lets every draw in the range through.
  float u = world().random.Range(0.0f, 1.0f);
  if (spawnObject.empty() || u > Probability) return;
  if (engine::Object* copy = SpawnCopy(spawnObject)) AfterSpawnInvoke(copy);
}

void OneObjectSpawner::Describe(engine::Schema<OneObjectSpawner>& spawner) {
  spawner.Base<Spawner>()
      .Field("spawnObject", &OneObjectSpawner::spawnObject)
      .Field("Probability", &OneObjectSpawner::Probability)
      .Operation("SetSpawnObject", &OneObjectSpawner::SetSpawnObject)
      .Operation("SetProbability", &OneObjectSpawner::SetProbability);
}

}  // namespace game
