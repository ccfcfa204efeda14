/*
 * Checks weighted template selection and the two spawner components in a real world whose
 * templates are files written to a temporary content folder. The list tests call Select directly
 * with the world's random source and look at the returned template path. The component tests build
 * spawners through SpawnerWorld, which binds the asset store before a spawner is injected with
 * services, then trigger spawns and watch them through AfterSpawn listeners. Random behaviour is
 * checked by counting many draws against a tolerance, so the draw counts and tolerances belong
 * together.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/kit/actions/ActionTypes.h"
#include "game/kit/actions/Spawner.h"
#include "support/TempContent.h"

namespace game {
namespace {

/// A world with two templates: a crate turned 90 degrees about y, and a barrel.
struct SpawnerWorld {
  // Declaration order matters: members are destroyed in reverse, so the asset store, which is
  // built from the world and the content root, goes before both of them.
  engine::World world;
  support::TempContent content;
  std::unique_ptr<engine::Assets> assets;

  SpawnerWorld() {
    RegisterActionTypes(world.types);
    content.Write("Props/Crate", {{"object", {{"name", "Crate"}, {"rotation", {0, 90, 0}}}}});
    content.Write("Props/Barrel", {{"object", {{"name", "Barrel"}}}});
    assets = std::make_unique<engine::Assets>(world, content.root());
    world.services.Bind<engine::Assets>(assets.get());
  }

  template <typename T, typename Setup>
  T& Make(const char* name, Setup setup) {
    engine::Object& made = world.CreateObject(name);
    T& spawner = made.AddComponent<T>(setup);
    // Injection is a separate step here, and it relies on the constructor having already bound the
    // asset store.
    world.services.Inject(&spawner);
    return spawner;
  }
};

SpawnedObject Entry(const char* path, float weight = 1, bool unlocked = true) {
  SpawnedObject entry;
  entry.templatePath = path;
  entry.probability = weight;
  entry.isUnlocked = unlocked;
  return entry;
}

TEST(SpawnedObjects, PicksOnlyUnlockedEntriesByWeight) {
  engine::World world;
  SpawnedObjects list;
  // Only the unlocked weights count: 3 + 1 = 4, so Heavy should take 3/4 of the draws. If the
  // locked 100 were included in the total, its share would fall to about 0.03.
  list.objects = {Entry("Heavy", 3), Entry("Locked", 100, false), Entry("Light", 1)};
  int heavy = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    std::string chosen = list.Select(world.random);
    ASSERT_NE(chosen, "Locked") << "a locked entry is never chosen whatever its weight";
    heavy += chosen == "Heavy" ? 1 : 0;
  }
  // With 4000 draws the standard deviation of the share is about 0.007, so 0.03 leaves more than
  // four deviations. Fewer draws would need a wider tolerance.
  EXPECT_NEAR(static_cast<double>(heavy) / draws, 0.75, 0.03);

  // Weights are now ignored, so the two unlocked entries get half each. Counting the locked one as
  // well would give a third, which is outside the tolerance.
  list.EqualProbability = true;
  heavy = 0;
  for (int i = 0; i < draws; ++i) heavy += list.Select(world.random) == "Heavy" ? 1 : 0;
  EXPECT_NEAR(static_cast<double>(heavy) / draws, 0.5, 0.03);
}

TEST(SpawnedObjects, NothingEligibleGivesNoTemplate) {
  engine::World world;
  SpawnedObjects list;
  EXPECT_EQ(list.Select(world.random), "") << "empty list";
  list.objects = {Entry("A", 1, false), Entry("B", 1, false)};
  EXPECT_EQ(list.Select(world.random), "") << "all locked";
  // Kept as specified: with one unlocked entry and no repeats, it is spawned once and never again.
  list.objects = {Entry("A"), Entry("B", 1, false)};
  list.DontSpawnSameInRow = true;
  EXPECT_EQ(list.Select(world.random), "A");
  // The list remembers its previous choice between calls: A is excluded as a repeat and B is
  // locked, which leaves nothing to pick.
  EXPECT_EQ(list.Select(world.random), "");
  list.objects.push_back(Entry("C"));
  // Two unlocked entries with no repeats must alternate.
  std::string last = list.Select(world.random);
  // Which entry comes first is left open; the rule checked is only that each draw differs from the
  // one before it.
  for (int i = 0; i < 6; ++i) {
    std::string next = list.Select(world.random);
    EXPECT_NE(next, last);
    last = next;
  }
}

TEST(MultipleSpawner, LockingKeepsTheLastUnlockedEntryAndIgnoresBadIndices) {
  SpawnerWorld setup;
  auto& spawner = setup.Make<MultipleSpawner>("spawner", [](MultipleSpawner& made) {
    made.spawnObjects.objects = {Entry("Props/Crate"), Entry("Props/Barrel", 1, false)};
  });
  // Two entries make 0 and 1 the valid indices, so -1 and 2 are the nearest values outside on
  // either side. Both calls must leave the count at 1.
  for (int index : {-1, 2}) {
    spawner.SetSpawnedObjectUnlocked(index);
    spawner.SetSpawnedObjectLocked(index);
    EXPECT_EQ(spawner.GetUnlockedNumber(), 1) << "index " << index;
  }
  spawner.SetSpawnedObjectLocked(0);
  EXPECT_TRUE(spawner.spawnObjects.objects[0].isUnlocked) << "the last unlocked entry stays";
  spawner.SetSpawnedObjectUnlocked(1);
  EXPECT_EQ(spawner.GetUnlockedNumber(), 2);
  // The same call that was refused above now succeeds, because entry 1 is unlocked too and the
  // count can drop from 2 to 1.
  spawner.SetSpawnedObjectLocked(0);
  EXPECT_FALSE(spawner.spawnObjects.objects[0].isUnlocked);
  EXPECT_EQ(spawner.GetUnlockedNumber(), 1);
}

TEST(MultipleSpawner, CopiesAtThePointUnderTheParentAndTellsEveryoneTheSameObject) {
  SpawnerWorld setup;
  engine::Object& point = setup.world.CreateObject("point");
  point.transform().SetPosition({3, 0, 1});
  engine::Object& shelf = setup.world.CreateObject("shelf");
  // The parent is moved and turned so that world and local placement give different answers.
  // Treating the point as local to the shelf would lift the copy to a height of 5, and treating
  // the 90 degree template rotation as local would read as 135 in the world.
  shelf.transform().SetPosition({0, 5, 0});
  shelf.transform().SetEulerAngles({0, 45, 0});
  auto& spawner = setup.Make<MultipleSpawner>("spawner", [&](MultipleSpawner& made) {
    made.spawnObjects.objects = {Entry("Props/Crate")};
    made.spawnPoint = &point.transform();
    made.spawnParent = &shelf.transform();
  });
  std::vector<std::string> order;
  spawner.OnObjectSpawn.AddListener([&] { order.push_back("list"); });
  std::vector<engine::Object*> seen;
  // Two listeners show that one activation makes one copy and hands the same pointer to both,
  // after the OnObjectSpawn listeners have run.
  for (int i = 0; i < 2; ++i) {
    spawner.AfterSpawn.Add([&](engine::Object* made) {
      order.push_back("after");
      seen.push_back(made);
    });
  }
  spawner.Activate();
  // Stops the test on failure, since the lines below index into the list.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(order, (std::vector<std::string>{"list", "after", "after"}));
  engine::Transform& copy = seen[0]->transform();
  EXPECT_EQ(copy.parent(), &shelf.transform());
  EXPECT_NEAR(glm::distance(copy.position(), engine::Vec3(3, 0, 1)), 0.0f, 1e-4f);
  EXPECT_NEAR(copy.eulerAngles().y, 90.0f, 1e-3f) << "the template's rotation, in the world";

  engine::Object& elsewhere = setup.world.CreateObject("elsewhere");
  elsewhere.transform().SetPosition({-2, 0, 0});
  seen.clear();
  // The given point replaces the authored one for this spawn only. Both listeners are still
  // attached, so two entries are expected again.
  spawner.SpawnFromPoint(&elsewhere.transform());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(glm::distance(seen[0]->transform().position(), engine::Vec3(-2, 0, 0)), 0.0f, 1e-4f);
  EXPECT_EQ(spawner.spawnPoint.Get(), &point.transform()) << "the authored point is put back";
}

TEST(OneObjectSpawner, SpawnsWithItsProbabilityAtItsOwnPlaceByDefault) {
  SpawnerWorld setup;
  // No spawn point is set, so the copy is expected at the spawner's own position.
  auto& spawner = setup.Make<OneObjectSpawner>("spawner", [](OneObjectSpawner& made) {
    made.transform().SetPosition({1, 2, 3});
  });
  int spawned = 0;
  engine::Vec3 at{0, 0, 0};
  spawner.AfterSpawn.Add([&](engine::Object* made) {
    ++spawned;
    at = made->transform().position();
  });
  spawner.Activate();
  EXPECT_EQ(spawned, 0) << "no template";
  spawner.SetSpawnObject("Props/Missing");
  spawner.Activate();
  EXPECT_EQ(spawned, 0) << "a missing template";
  spawner.SetSpawnObject("Props/Barrel");
  // The probability has not been set yet, so 20 spawns out of 20 also pin down that the default
  // spawns on every activation.
  for (int i = 0; i < 20; ++i) spawner.Activate();
  EXPECT_EQ(spawned, 20);
  EXPECT_NEAR(glm::distance(at, engine::Vec3(1, 2, 3)), 0.0f, 1e-4f);
  spawner.SetProbability(0);
  for (int i = 0; i < 200; ++i) spawner.Activate();
  EXPECT_EQ(spawned, 20) << "probability 0 spawns only on a draw of exactly 0";
  spawner.SetProbability(0.5f);
  for (int i = 0; i < 400; ++i) spawner.Activate();
  // The 20 earlier spawns are subtracted. Of 400 tries at 0.5 the mean is 200 and the standard
  // deviation 10, so 40 allows four deviations.
  EXPECT_NEAR(spawned - 20, 200, 40);
}

}  // namespace
}  // namespace game
