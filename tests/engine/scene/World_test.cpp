#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Require.h"
#include "support/ExpectLog.h"

namespace engine {
namespace {

std::vector<std::string>* journal = nullptr;

/// Writes each lifecycle step it goes through into the test's journal.
class Recorder : public Component {
 public:
  std::string tag = "r";
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void Frame(float) { Note("frame"); }
  void LateFrame(float) { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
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
  EXPECT_EQ(lines, (std::vector<std::string>{"r:created", "r:enabled"}));
  world.Step(0.016f);
  world.Step(0.016f);
  EXPECT_EQ(lines, (std::vector<std::string>{"r:created", "r:enabled", "r:start", "r:frame", "r:late",
                                             "r:frame", "r:late"}));
}

TEST_F(WorldTest, InactiveObjectsAreCreatedOnFirstActivation) {
  Object& parent = world.CreateObject("parent");
  parent.SetActive(false);
  Object& child = world.CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>();
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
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
  EXPECT_EQ(lines, (std::vector<std::string>{"r:created", "r:enabled", "r:disabled", "r:destroyed doomed"}));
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
  object.SetActive(false);
  object.AddComponent<HidesItself>();
  object.AddComponent<Recorder>();
  object.SetActive(true);
  EXPECT_FALSE(object.activeSelf());
  EXPECT_TRUE(lines.empty());
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
  Object& a = world.CreateObject("a");
  Object& b = world.CreateObject("b");
  a.transform().SetPosition({10, 0, 0});
  b.transform().SetPosition({1, 2, 3});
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
  Handle<Object> target;
  int frames = 0;
  void Frame(float) {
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
  EXPECT_EQ(user.frames, 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "r:frame"), 2);
}

TEST(WorldScenes, TwoWorldsInARowShareNothing) {
  Handle<Object> fromFirst;
  {
    World first;
    fromFirst = Handle<Object>(&first.CreateObject("one"));
  }
  World second;
  Object& mine = second.CreateObject("two");
  EXPECT_FALSE(fromFirst.IsAlive() && fromFirst.Get() != &mine);
  EXPECT_EQ(second.ObjectCount(), 1u);
}

TEST_F(WorldTest, SceneSwapRunsOldTeardownThenNewCreationThenLoadedThenStart) {
  world.buildList = {"A", "B"};
  world.SetSceneBuilder([&](World& w, Scene& scene) {
    Object& made = w.CreateObject("in " + scene.name());
    made.AddComponent<Recorder>().tag = scene.name();
    return true;
  });
  ASSERT_TRUE(world.LoadScene("A"));
  world.sceneLoaded.Add([&](Scene& scene) { lines.push_back("loaded " + scene.name()); });
  Object& keeper = world.CreateObject("keeper");
  world.KeepAcrossLoads(keeper);
  lines.clear();
  ASSERT_TRUE(world.LoadScene("B"));
  world.Step(0.016f);
  EXPECT_EQ(lines[0], "A:disabled");
  EXPECT_EQ(lines[1], "A:destroyed in A");
  EXPECT_EQ(lines[2], "r:created");  // the tag is set after creation
  EXPECT_EQ(lines[3], "r:enabled");
  EXPECT_EQ(lines[4], "loaded B");
  EXPECT_EQ(lines[5], "B:start");
  EXPECT_NE(world.Find("keeper"), nullptr);
  EXPECT_EQ(world.Find("in A"), nullptr);
  support::ExpectLog::Error("not in the build list");
  EXPECT_FALSE(world.LoadScene("Nowhere"));
}

}  // namespace
}  // namespace engine
