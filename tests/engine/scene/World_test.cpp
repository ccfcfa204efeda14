/*
 * Exercises the object tree and its component lifecycle by recording what the world calls and in
 * what order. Recorder writes each step it goes through into the fixture's list, and the tests
 * compare that list with the expected sequence. Other tests check handles after destruction,
 * transforms, searches by component type and scene changes. Destruction is mostly deferred, so a
 * test calls Step or FlushEndOfFrame before it looks at the result.
 */
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Require.h"
#include "support/ExpectLog.h"

namespace engine {
namespace {

// Components are constructed by the world, so the list reaches them through this pointer. The
// WorldTest fixture sets it, and a Recorder therefore belongs in tests built on that fixture.
std::vector<std::string>* journal = nullptr;

/// Writes each lifecycle step it goes through into the test's journal.
class Recorder : public Component {
 public:
  std::string tag = "r";
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  // Unlike the lifecycle steps, Frame and LateFrame are not marked override, so the compiler will
  // not notice a misspelt name; the tests that expect "frame" and "late" in the journal do.
  void Frame(float) { Note("frame"); }
  void LateFrame(float) { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  // Reading the name here also requires that the object and its transform are still usable while
  // its components are being destroyed.
  void OnDestroyed() override { Note("destroyed " + transform().object().name); }
  void Note(const std::string& what) { journal->push_back(tag + ":" + what); }
};

/// Switches its own object off while it is being created.
class HidesItself : public Component {
 public:
  void OnCreated() override { object().SetActive(false); }
};

class WorldTest : public testing::Test {
 protected:
  WorldTest() { journal = &lines; }
  ~WorldTest() override { journal = nullptr; }
  std::vector<std::string> lines;
  World world;
};

TEST_F(WorldTest, LifecycleRunsInOrderAndOnlyVisitsWhatHasAFrameStep) {
  Object& object = world.CreateObject("thing");
  object.AddComponent<Recorder>();
  // Creation and enabling happen inside AddComponent, while start waits for the first Step.
  EXPECT_EQ(lines, (std::vector<std::string>{"r:created", "r:enabled"}));
  world.Step(0.016f);
  // The second step shows that start runs once, and that each step runs the frame call before the
  // late one.
  world.Step(0.016f);
  EXPECT_EQ(lines, (std::vector<std::string>{"r:created", "r:enabled", "r:start", "r:frame", "r:late",
                                             "r:frame", "r:late"}));
}

TEST_F(WorldTest, InactiveObjectsAreCreatedOnFirstActivation) {
  Object& parent = world.CreateObject("parent");
  parent.SetActive(false);
  // The child itself is switched on but sits under an inactive parent, so its component is added
  // without being created.
  Object& child = world.CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>();
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  // Nothing was lost by waiting: the delayed creation runs as soon as the parent is activated.
  EXPECT_EQ(lines, (std::vector<std::string>{"r:created", "r:enabled"}));
  parent.SetActive(false);
  EXPECT_EQ(lines.back(), "r:disabled");
}

TEST_F(WorldTest, DestroyIsDeferredAndHandlesThenReadAsNoneWithoutAliasing) {
  Object& object = world.CreateObject("doomed");
  object.AddComponent<Recorder>();
  Handle<Object> handle(&object);
  Handle<Transform> transform(&object.transform());
  world.Destroy(object);
  EXPECT_TRUE(handle.IsAlive());  // still readable until the frame ends
  world.Step(0.016f);
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(transform.IsAlive());
  // Neither start nor frame appears, because the object was already marked before its first step.
  EXPECT_EQ(lines, (std::vector<std::string>{"r:created", "r:enabled", "r:disabled", "r:destroyed doomed"}));
  // A new object might take over the place of the old one; the old handle must neither come alive
  // again nor equal a handle to the new object.
  Object& later = world.CreateObject("later");
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(handle == Handle<Object>(&later));
  Handle<Object> copy = handle;
  EXPECT_TRUE(copy == handle);  // a dead handle still compares by identity
}

TEST_F(WorldTest, AnObjectDestroyedInTheFrameItWasMadeNeverStarts) {
  Object& object = world.CreateObject("brief");
  object.AddComponent<Recorder>();
  world.Destroy(object);
  world.Step(0.016f);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "r:start"), 0);
}

TEST_F(WorldTest, ACreationStepMaySwitchItsObjectOffAndTheRestWaits) {
  Object& object = world.CreateObject("panel");
  // The object is off while both components are added, so their creation waits for SetActive(true)
  // and then runs in the order they were added.
  object.SetActive(false);
  object.AddComponent<HidesItself>();
  object.AddComponent<Recorder>();
  object.SetActive(true);
  EXPECT_FALSE(object.activeSelf());
  // HidesItself is created first and switches the object off, so the Recorder after it must be
  // neither created nor enabled.
  EXPECT_TRUE(lines.empty());
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
  Object& a = world.CreateObject("a");
  Object& b = world.CreateObject("b");
  a.transform().SetPosition({10, 0, 0});
  b.transform().SetPosition({1, 2, 3});
  // Passing true keeps the world position, so the local x becomes 1 - 10 = -9. Passing false
  // further down keeps that local value, and without a parent it becomes the world position.
  b.transform().SetParent(&a.transform(), true);
  EXPECT_NEAR(b.transform().position().x, 1, 1e-5);
  EXPECT_NEAR(b.transform().localPosition().x, -9, 1e-5);
  b.transform().SetParent(nullptr, false);
  EXPECT_NEAR(b.transform().position().x, -9, 1e-5);
  EXPECT_EQ(a.transform().childCount(), 0u);
}

TEST_F(WorldTest, EulerAnglesComeBackInTheRangeZeroTo360) {
  Object& a = world.CreateObject("a");
  a.transform().SetLocalEulerAngles({0, -90, 0});
  // -90 and 270 are the same turn; the range check expects the positive form.
  EXPECT_NEAR(a.transform().localEulerAngles().y, 270, 1e-3);
  a.transform().SetLocalEulerAngles({30, 45, 10});
  Vec3 back = a.transform().localEulerAngles();
  EXPECT_NEAR(back.x, 30, 1e-3);
  EXPECT_NEAR(back.y, 45, 1e-3);
  EXPECT_NEAR(back.z, 10, 1e-3);
}

/// Uses a reference that is gone: the world logs it and the frame goes on.
class UsesMissing : public Component {
 public:
  // Left unset by the test, so Require finds nothing each time.
  Handle<Object> target;
  int frames = 0;
  void Frame(float) {
    // Counted before Require gives up, so the count shows how often the callback was entered, not
    // how often it finished.
    ++frames;
    Require(target, "target").SetActive(false);
  }
};

TEST_F(WorldTest, AMissingReferenceAbandonsOnlyThatCallbackWithAnErrorNamingTheObject) {
  support::ExpectLog::Error("\"watcher\"");
  Object& object = world.CreateObject("watcher");
  auto& user = object.AddComponent<UsesMissing>();
  Object& other = world.CreateObject("other");
  other.AddComponent<Recorder>();
  world.Step(0.016f);
  world.Step(0.016f);
  // A failed callback does not switch the component off: it is called again in the second step.
  EXPECT_EQ(user.frames, 2);
  // The other object's frame still runs in both steps, so the failure does not end the step for
  // the rest.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "r:frame"), 2);
}

/// A marker to search for, and one derived from it, so that a search by type meets both.
class Mark : public Component {};
class SpecialMark : public Mark {};

/// Records, while it is switched off, what a search for marks on active objects finds; the
/// list is the test's, so that it can still be read once the component is destroyed.
class SearchesWhenDisabled : public Component {
 public:
  // Must be set before the component is first disabled, as OnDisabled writes through it.
  std::vector<Mark*>* seen = nullptr;
  void OnDisabled() override { *seen = world().FindAll<Mark>(); }
};

/// What a walk of the whole tree meets, in its order: the behaviour the search must keep.
std::vector<Mark*> WalkFor(World& world, bool includeInactive) {
  std::vector<Mark*> found;
  // The active scene comes before the persistent one, and the roots of each are visited in their
  // order.
  for (Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
    for (Transform* root : scene->roots()) root->object().GetComponentsInChildren(found, includeInactive);
  }
  return found;
}

TEST_F(WorldTest, SearchByTypeKeepsSceneOrderAndActivityThroughEveryChangeToTheTree) {
  // The tree starts as a > c > d, with b as a second root. A walk meets a, c, d, b, which differs
  // from the order of creation, so a search that merely followed creation would be caught.
  Object& a = world.CreateObject("a");
  Object& b = world.CreateObject("b");
  Object& c = world.CreateObject("c", &a.transform());
  Object& d = world.CreateObject("d", &c.transform());
  a.AddComponent<Mark>();
  c.AddComponent<SpecialMark>();
  d.AddComponent<Mark>();
  b.AddComponent<Mark>();
  // Filled in by the "a new root" change and used by later ones, which is why the lambdas capture
  // it by reference.
  Object* made = nullptr;
  // The changes build on one another and must stay in this order: f, for example, is made under d
  // while c is off, and switching c on again then has to bring it into the search.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"nothing yet", [] {}},
      {"a second mark on an object", [&] { c.AddComponent<Mark>(); }},
      {"a new root",
       [&] {
         made = &world.CreateObject("e");
         made->AddComponent<SpecialMark>();
       }},
      {"moved under another", [&] { b.transform().SetParent(&d.transform()); }},
      {"moved to the front", [&] { made->transform().SetAsFirstSibling(); }},
      {"a parent switched off", [&] { c.SetActive(false); }},
      {"kept across loads", [&] { world.KeepAcrossLoads(*made); }},
      {"a child made under an inactive one",
       [&] { world.CreateObject("f", &d.transform()).AddComponent<Mark>(); }},
      {"switched on again", [&] { c.SetActive(true); }},
      {"a component destroyed",
       [&] {
         // Destroy only marks the component; the flush removes it before the two searches are
         // compared.
         world.Destroy(*a.GetComponent<Mark>());
         world.FlushEndOfFrame();
       }},
      {"marked for destruction", [&] { world.Destroy(*c.GetComponent<SpecialMark>()); }},
      {"a subtree destroyed",
       [&] {
         // The flush completes the destruction left pending by the previous change. Destroying d
         // then takes b and f with it, as both had been placed under it.
         world.FlushEndOfFrame();
         world.DestroyImmediate(d);
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    // Both kinds of search are compared after each change, so a result left over from an earlier
    // state of the tree shows up at the change that caused it.
    for (bool includeInactive : {false, true}) {
      EXPECT_EQ(world.FindAll<Mark>(includeInactive), WalkFor(world, includeInactive))
          << what << (includeInactive ? ", inactive included" : "");
      std::vector<Mark*> walk = WalkFor(world, includeInactive);
      // The first match must be the front of the same walk, or null when the walk finds nothing.
      EXPECT_EQ(world.FindFirst<Mark>(includeInactive), walk.empty() ? nullptr : walk.front()) << what;
    }
  }
}

TEST_F(WorldTest, SearchWhileASubtreeSwitchesOffMissesWhatIsUnderIt) {
  Object& parent = world.CreateObject("parent");
  std::vector<Mark*> seen;
  // The function passed to AddComponent hands the list over while the component is being set up,
  // well before it can be disabled.
  parent.AddComponent<SearchesWhenDisabled>([&](SearchesWhenDisabled& watcher) { watcher.seen = &seen; });
  Object& child = world.CreateObject("child", &parent.transform());
  child.AddComponent<Mark>();
  Object& other = world.CreateObject("other");
  auto& kept = other.AddComponent<Mark>();
  ASSERT_EQ(world.FindAll<Mark>().size(), 2u);
  parent.SetActive(false);
  // The search runs from inside the switch-off: the child's mark must already be missing although
  // the parent is still working through its own components.
  EXPECT_EQ(seen, std::vector<Mark*>{&kept});
  parent.SetActive(true);
  // Cleared so that the result of the first search cannot satisfy the check after the destruction.
  seen.clear();
  world.Destroy(parent);
  world.FlushEndOfFrame();
  EXPECT_EQ(seen, std::vector<Mark*>{&kept});
}

TEST(WorldScenes, SearchByTypeSkipsASceneBuiltOnTheSide) {
  Scene side("side", -1);  // outlives the world, as the content check's scratch scene does
  World world;
  Object& kept = world.CreateObject("kept");
  auto& mark = kept.AddComponent<Mark>();
  ASSERT_EQ(world.FindAll<Mark>(), std::vector<Mark*>{&mark});
  // The object is built between BeginConstruction and FinishConstruction so that it can be placed
  // in a scene the world does not list as its own.
  Object& loose = world.BeginConstruction("loose", nullptr, &side);
  loose.AddComponent<Mark>();
  world.FinishConstruction(loose);
  for (bool includeInactive : {false, true}) {
    // Asking for inactive objects widens the search within the world's scenes, but not to the side
    // scene.
    EXPECT_EQ(world.FindAll<Mark>(includeInactive), std::vector<Mark*>{&mark});
    EXPECT_EQ(world.FindFirst<Mark>(includeInactive), &mark);
  }
}

TEST(WorldScenes, TwoWorldsInARowShareNothing) {
  Handle<Object> fromFirst;
  {
    World first;
    fromFirst = Handle<Object>(&first.CreateObject("one"));
  }
  World second;
  Object& mine = second.CreateObject("two");
  // The handle may be dead or, at most, lead to the second world's own object; anything else would
  // be a leftover of the first world.
  EXPECT_FALSE(fromFirst.IsAlive() && fromFirst.Get() != &mine);
  EXPECT_EQ(second.ObjectCount(), 1u);
}

TEST_F(WorldTest, SceneSwapRunsOldTeardownThenNewCreationThenLoadedThenStart) {
  // LoadScene accepts the names in this list and refuses others, as the last check shows.
  world.buildList = {"A", "B"};
  world.SetSceneBuilder([&](World& w, Scene& scene) {
    Object& made = w.CreateObject("in " + scene.name());
    // AddComponent has already run the created and enabled steps when it returns, so those two are
    // recorded under the default tag "r" and later ones under the scene's name.
    made.AddComponent<Recorder>().tag = scene.name();
    return true;
  });
  ASSERT_TRUE(world.LoadScene("A"));
  // Added after scene A was loaded, so the journal reports only the loading of B.
  world.sceneLoaded.Add([&](Scene& scene) { lines.push_back("loaded " + scene.name()); });
  Object& keeper = world.CreateObject("keeper");
  world.KeepAcrossLoads(keeper);
  // Drops what loading A recorded, so that the indices below count from the start of the swap.
  lines.clear();
  ASSERT_TRUE(world.LoadScene("B"));
  // Loading creates and enables the new objects, but their start needs a step.
  world.Step(0.016f);
  EXPECT_EQ(lines[0], "A:disabled");
  EXPECT_EQ(lines[1], "A:destroyed in A");
  EXPECT_EQ(lines[2], "r:created");  // the tag is set after creation
  EXPECT_EQ(lines[3], "r:enabled");
  EXPECT_EQ(lines[4], "loaded B");
  EXPECT_EQ(lines[5], "B:start");
  // The kept object survives the swap, while the one built for A is gone with its scene.
  EXPECT_NE(world.Find("keeper"), nullptr);
  EXPECT_EQ(world.Find("in A"), nullptr);
  support::ExpectLog::Error("not in the build list");
  EXPECT_FALSE(world.LoadScene("Nowhere"));
}

}  // namespace
}  // namespace engine
