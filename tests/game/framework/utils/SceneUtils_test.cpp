/*
 * Tries the small scene helpers on live engine worlds: hierarchy names and parent searches, edge
 * insets, first-frame touches and the component caches of BaseMonoBehaviour. Every test builds its
 * own World, so no object or touch carries over to the next. The destruction test joins three
 * parts: Cached notes in a DestroyRecord what it sees inside its destroy hook, and Watcher, added
 * later to the same object, notes what those caches return afterwards. The test reads the record
 * once the world has stepped.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/utils/BaseMonoBehaviour.h"
#include "game/framework/utils/InputExtension.h"
#include "game/framework/utils/MonoExtension.h"
#include "game/framework/utils/RectTransformExtension.h"

namespace game {
namespace {

class Marker : public engine::Component {
 public:
  static void Describe(engine::Schema<Marker>& marker) { marker.Base<engine::Component>(); }
};

/// What a cached component saw while it was being destroyed.
struct DestroyRecord {
  int hookCalls = 0;
  // Starts as true because the test expects false; a hook that never ran would leave it wrong.
  bool destroyedDuringHook = true;
  engine::Object* objectDuringHook = nullptr;
  bool destroyedAfter = false;
  // Starts at the null the test expects, as does markerAfter, so only destroyedAfter turning true
  // proves that the watcher ran.
  engine::Object* objectAfter = nullptr;
  Marker* markerAfter = nullptr;
};

class Cached : public BaseMonoBehaviour {
 public:
  // Not owned, and written during destruction, so it must live until then. The lookup test leaves
  // it null, and the hook then returns at once.
  DestroyRecord* record = nullptr;
  static void Describe(engine::Schema<Cached>& cached) { cached.Base<BaseMonoBehaviour>(); }

 protected:
  void OnBaseMonoDestroy() override {
    if (record == nullptr) return;
    ++record->hookCalls;
    record->destroyedDuringHook = IsDestroyed();
    record->objectDuringHook = CachedGameObject();
  }
};

/// Reads its neighbour's caches after the neighbour was told it is destroyed.
class Watcher : public engine::Component {
 public:
  Cached* cached = nullptr;
  DestroyRecord* record = nullptr;
  static void Describe(engine::Schema<Watcher>& watcher) { watcher.Base<engine::Component>(); }
  // Tells something only if Cached was notified first. Both pointers must be set, as neither is
  // checked.
  void OnDestroyed() override {
    record->destroyedAfter = cached->IsDestroyed();
    record->objectAfter = cached->CachedGameObject();
    record->markerAfter = cached->GetCachedComponent<Marker>();
  }
};

TEST(MonoExtensionTest, NamesAndParentsUpTheHierarchy) {
  engine::World world;
  auto& root = world.CreateObject("Shelter");
  auto& room = world.CreateObject("Room", &root.transform());
  auto& door = world.CreateObject("Door", &room.transform());
  root.AddComponent<Marker>();
  door.AddComponent<Marker>();

  // The separator follows each name, the last one included.
  EXPECT_EQ(MonoExtension::BuildHierarchyName(door, "/"), "Shelter/Room/Door/");
  // An object without a parent gives null here, not itself.
  EXPECT_EQ(MonoExtension::GetTopParent(root.transform()), nullptr);
  EXPECT_EQ(MonoExtension::GetTopParent(door.transform()), &root.transform());
  EXPECT_FALSE(MonoExtension::HasParent(root.transform()));
  EXPECT_TRUE(MonoExtension::HasParent(door.transform()));
  // The search starts at the parent: the door's own marker does not count.
  EXPECT_EQ(MonoExtension::TryGetComponentFromAnyParent<Marker>(door), root.GetComponent<Marker>());
  // The root has a Marker of its own but no parent to search.
  EXPECT_EQ(MonoExtension::TryGetComponentFromAnyParent<Marker>(root), nullptr);

  MonoExtension::SetObjectNameInEditor(&door, "");
  EXPECT_EQ(door.name, "Door");
  // A component stands for its object, so the door itself is renamed.
  MonoExtension::SetObjectNameInEditor(door.GetComponent<Marker>(), "Gate");
  EXPECT_EQ(door.name, "Gate");
  MonoExtension::SetObjectNameInEditor(static_cast<engine::Object*>(nullptr), "Nothing");
}

TEST(RectTransformExtensionTest, EachEdgeIsInsetOnItsOwn) {
  engine::World world;
  auto& panel = world.CreateObject("Panel").AddComponent<engine::RectTransform>();
  panel.Stretch();
  RectTransformExtension::SetLeft(panel, 10);
  RectTransformExtension::SetRight(panel, 20);
  RectTransformExtension::SetTop(panel, 30);
  RectTransformExtension::SetBottom(panel, 40);
  // Left and top insets are stored as given in offsetMin; right and bottom ones are negated in
  // offsetMax, so 20 from the right becomes -20.
  EXPECT_EQ(panel.offsetMin(), glm::vec2(10, 30));
  EXPECT_EQ(panel.offsetMax(), glm::vec2(-20, -40));
  // Setting one edge again must leave the other three as they were.
  RectTransformExtension::SetLeft(panel, 0);
  EXPECT_EQ(panel.offsetMin(), glm::vec2(0, 30));
  EXPECT_EQ(panel.offsetMax(), glm::vec2(-20, -40));
}

TEST(InputExtensionTest, OnlyATouchInItsFirstFrameCounts) {
  engine::World world;
  auto& input = world.GetSystem<engine::Input>();
  EXPECT_FALSE(InputExtension::HasAnyInputBegan(input));
  input.Press({10, 10}, 0);
  world.Step(0.016f);
  EXPECT_TRUE(InputExtension::HasAnyInputBegan(input));
  // The finger is still held, but its first frame has passed.
  world.Step(0.016f);
  EXPECT_FALSE(InputExtension::HasAnyInputBegan(input));
  // A second finger that begins while the first is held.
  input.Press({50, 50}, 1);
  world.Step(0.016f);
  EXPECT_TRUE(InputExtension::HasAnyInputBegan(input));
}

TEST(BaseMonoBehaviourTest, LooksUpOnceAndGivesNoneOnceDestroyed) {
  engine::World world;
  auto& object = world.CreateObject("Widget");
  auto& cached = object.AddComponent<Cached>();
  EXPECT_EQ(cached.CachedGameObject(), &object);
  EXPECT_EQ(cached.CacheTransform(), &object.transform());
  EXPECT_EQ(cached.CachedRectTransform(), nullptr);
  // A component missing at the first look stays none.
  EXPECT_EQ(cached.GetCachedComponent<Marker>(), nullptr);
  object.AddComponent<Marker>();
  // The object does have a marker now, so this null can only come from the cache.
  EXPECT_EQ(cached.GetCachedComponent<Marker>(), nullptr);
  EXPECT_EQ(cached.GetCachedComponent<Cached>(), &cached);

  auto& panel = world.CreateObject("Panel");
  auto& rect = panel.AddComponent<engine::RectTransform>();
  auto& onPanel = panel.AddComponent<Cached>();
  EXPECT_EQ(onPanel.CachedRectTransform(), &rect);

  world.DestroyImmediate(panel);
}

TEST(BaseMonoBehaviourTest, TheDestroyHookRunsBeforeTheCachesClear) {
  engine::World world;
  DestroyRecord record;
  auto& object = world.CreateObject("Widget");
  object.AddComponent<Marker>();
  auto& cached = object.AddComponent<Cached>();
  cached.record = &record;
  auto& watcher = object.AddComponent<Watcher>();
  watcher.cached = &cached;
  watcher.record = &record;
  // Fills the cache while the object lives; otherwise markerAfter would not show that a filled
  // cache is emptied.
  EXPECT_NE(cached.GetCachedComponent<Marker>(), nullptr);
  world.Destroy(object);
  world.Step(0.016f);
  EXPECT_EQ(record.hookCalls, 1);
  EXPECT_FALSE(record.destroyedDuringHook);
  // Compared by address only: the object is destroyed by now and must not be read.
  EXPECT_EQ(record.objectDuringHook, &object);
  EXPECT_TRUE(record.destroyedAfter);
  EXPECT_EQ(record.objectAfter, nullptr);
  EXPECT_EQ(record.markerAfter, nullptr);
}

}  // namespace
}  // namespace game
