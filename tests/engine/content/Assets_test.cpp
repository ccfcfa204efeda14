/*
 * Writes small JSON files into a temporary content folder and checks what Assets makes of them:
 * shared configs, object templates and whole scenes. The component types declare their fields,
 * operations and services in Describe, and the JSON refers to them by those names. Types have to
 * be added to the world before content that names them is loaded. The last part loads a scene
 * through the world and checks that a service bound by one component reaches another before that
 * one's OnCreated runs.
 */
#include "engine/content/Assets.h"

#include <gtest/gtest.h>

#include "engine/scene/EventList.h"
#include "engine/scene/Installer.h"
#include "engine/scene/References.h"
#include "engine/scene/World.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace engine {
namespace {

enum class Mood { Calm, Angry };
// The names stand in the order of the enumerators, so a name's index is its value: "Angry" is at
// 1, as Mood::Angry is. A new mood needs its name at the same place, and a larger array.
constexpr auto EnumNames(Mood) { return std::array<std::string_view, 2>{"Calm", "Angry"}; }

// The defaults differ from the values the fixture writes, so a field that was not read shows up as
// a failed check.
class MoodConfig : public Asset {
 public:
  float speed = 1;
  Mood mood = Mood::Calm;
  std::vector<int> prices;
  static void Describe(Schema<MoodConfig>& config) {
    config.Field("speed", &MoodConfig::speed)
        .Field("mood", &MoodConfig::mood)
        .Field("prices", &MoodConfig::prices);
  }
};

/// Counts what authored calls do to it.
class Counter : public Component {
 public:
  int total = 0;
  std::string lastTarget;
  void Add(int amount) { total += amount; }
  // Records the name and leaves `total` alone, which lets a test tell which of the two operations
  // named Add was called.
  void AddFrom(Transform* from) { lastTarget = from != nullptr ? from->object().name : "none"; }
  void Reset() { total = 0; }
  // Two operations share the authored name Add and differ in their parameter, an int or a
  // Transform*. The C++ methods have different names, so each member pointer is unambiguous.
  static void Describe(Schema<Counter>& counter) {
    counter.Base<Component>()
        .Field("total", &Counter::total)
        .Operation("Add", &Counter::Add)
        .Operation("Add", &Counter::AddFrom)
        .Operation("Reset", &Counter::Reset);
  }
};

/// A pad that points at another object and fires authored calls.
class Pad : public Component {
 public:
  Handle<Counter> counter;
  std::shared_ptr<MoodConfig> config;
  EventList<> onFull;
  EventList<Transform*> onEnter;
  // `counter` is the one required field: a pad authored without it is reported, as the test of
  // broken content expects.
  static void Describe(Schema<Pad>& pad) {
    pad.Base<Component>()
        .Field("counter", &Pad::counter, FieldUse::Required)
        .Field("config", &Pad::config)
        .Field("onFull", &Pad::onFull)
        .Field("onEnter", &Pad::onEnter);
  }
};

class AssetsTest : public testing::Test {
 protected:
  // Object paths in the template begin with the root's own name, as in "Pad/Meter". An authored
  // call gets its argument either from the file, as `arg` 5 does, or from the event itself, as
  // `carried` asks.
  AssetsTest() {
    world.types.Add<MoodConfig>().Add<Counter>().Add<Pad>();
    content.Write("Configs/Mood",
                  {{"type", "MoodConfig"}, {"speed", 2.5}, {"mood", "Angry"}, {"prices", {10, 20}}});
    content.Write(
        "Pads/Pad",
        {{"object",
          {{"name", "Pad"},
           {"components",
            {{{"type", "Pad"},
              {"counter", "Pad/Meter"},
              {"config", "Configs/Mood"},
              {"onFull",
               {{{"target", "Pad/Meter"}, {"component", "Counter"}, {"call", "Add"}, {"arg", 5}},
                {{"target", "Pad/Lamp"}, {"call", "SetActive"}, {"arg", false}}}},
              {"onEnter",
               {{{"target", "Pad/Meter"}, {"component", "Counter"}, {"call", "Add"}, {"carried", true}}}}}}},
           {"children",
            {{{"name", "Meter"}, {"components", {{{"type", "Counter"}}}}}, {{"name", "Lamp"}}}}}}});
  }
  // The order of these members matters: `assets` is built from the other two, so it comes last and
  // is destroyed first.
  World world;
  support::TempContent content;
  Assets assets{world, content.root()};
};

TEST_F(AssetsTest, AssetsAreSharedByPathAndCopiesAreNot) {
  auto config = assets.Load<MoodConfig>("Configs/Mood");
  ASSERT_NE(config, nullptr);
  EXPECT_FLOAT_EQ(config->speed, 2.5f);
  EXPECT_EQ(config->mood, Mood::Angry);
  EXPECT_EQ(config->prices, (std::vector<int>{10, 20}));
  // The change is made through one pointer and read through a second Load, which shows that both
  // are the same object.
  config->speed = 9;
  EXPECT_FLOAT_EQ(assets.Load<MoodConfig>("Configs/Mood")->speed, 9);
  auto copy = assets.LoadCopy<MoodConfig>("Configs/Mood");
  copy->speed = 1;
  EXPECT_FLOAT_EQ(config->speed, 9);
  // A path with no file and a file of another type both give null.
  EXPECT_EQ(assets.Load<MoodConfig>("Configs/Nothing"), nullptr);
  EXPECT_EQ(assets.Load<Counter>("Configs/Mood"), nullptr);
}

TEST_F(AssetsTest, CopiesOfATemplatePointIntoThemselvesAndAuthoredCallsRunInOrder) {
  Object* first = assets.Instantiate("Pads/Pad");
  // With a first copy already in the world, a reference resolved by name across the world could
  // land on the wrong meter. The checks below need it to stay inside the second copy.
  Object* second = assets.Instantiate("Pads/Pad", Vec3(3, 0, 0), Quat(1, 0, 0, 0));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  auto* pad = second->GetComponent<Pad>();
  Counter* secondMeter = second->transform().Find("Meter")->object().GetComponent<Counter>();
  ASSERT_EQ(pad->counter.Get(), secondMeter);
  EXPECT_EQ(pad->config, assets.Load<MoodConfig>("Configs/Mood"));
  EXPECT_FLOAT_EQ(second->transform().position().x, 3);

  pad->onFull();
  EXPECT_EQ(secondMeter->total, 5);
  EXPECT_FALSE(second->transform().Find("Lamp")->object().activeSelf());
  // The first copy's meter is still at 0, so the authored call ran on the second copy only.
  EXPECT_EQ(first->transform().Find("Meter")->object().GetComponent<Counter>()->total, 0);

  // The carried transform picks the Add(transform) overload.
  pad->onEnter(&first->transform());
  // The call runs on the second pad's meter, while the transform it carries belongs to the first
  // pad.
  EXPECT_EQ(secondMeter->lastTarget, "Pad");

  int heard = 0;
  pad->onFull.AddListener([&] { ++heard; });
  // Takes away the listener added in code, so `heard` stays 0. The authored Add runs a second time
  // and brings the total from 5 to 10.
  pad->onFull.RemoveAllListeners();
  pad->onFull();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(secondMeter->total, 10);  // the authored calls stay
}

// Each expected line matches one mistake in the file: an undeclared field, a missing required one,
// a target that does not exist, an unknown operation and an unknown component. The errors are
// announced before Instantiate logs them, and an object still comes back.
TEST_F(AssetsTest, BrokenContentIsToldWithFileObjectAndField) {
  content.Write("Pads/Broken", {{"object",
                                 {{"name", "Broken"},
                                  {"components",
                                   {{{"type", "Pad"},
                                     {"speed", 3},
                                     {"onFull",
                                      {{{"target", "Broken/Nobody"}, {"call", "Add"}},
                                       {{"target", "Broken"}, {"component", "Pad"}, {"call", "Fly"}}}}},
                                    {{"type", "Wobbler"}}}}}}});
  support::ExpectLog::Error("Pads/Broken: /Broken #Pad: Pad has no field speed");
  support::ExpectLog::Error("Pad needs the field counter");
  support::ExpectLog::Error("no object at \"Broken/Nobody\"");
  support::ExpectLog::Error("Pad has no operation Fly");
  support::ExpectLog::Error("unknown component Wobbler");
  EXPECT_NE(assets.Instantiate("Pads/Broken"), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct Greeting {
  std::string text = "hello";
};

/// A scene's own composition root: binds a service before the scene's components are injected.
class GreetingInstaller : public Component, public Installer {
 public:
  void InstallBindings() override { world().services.Own<Greeting>(std::make_unique<Greeting>()); }
};

// Keeps what it could see of the service at the moment of its creation. A service that came later
// would leave "nothing" here, even with `greeting` set by the time the test looks.
class Greeter : public Component {
 public:
  Greeting* greeting = nullptr;
  std::string heardAtCreation;
  void OnCreated() override { heardAtCreation = greeting != nullptr ? greeting->text : "nothing"; }
  static void Describe(Schema<Greeter>& greeter) { greeter.Base<Component>().Service(&Greeter::greeting); }
};

TEST(SceneInstallers, RunBeforeAnyComponentOfTheSceneIsInjected) {
  World world;
  world.types.Add<GreetingInstaller>().Add<Greeter>();
  support::TempContent content;
  // The greeter comes first in the scene, yet is served by the installer that follows it.
  content.Write("scenes/Hall", {{"objects",
                                 {{{"name", "Door"}, {"components", {{{"type", "Greeter"}}}}},
                                  {{"name", "Root"}, {"components", {{{"type", "GreetingInstaller"}}}}}}}});
  Assets assets(world, content.root());
  world.buildList = {"Hall"};
  // LoadScene gets the scene's objects through this builder, so it has to be set before the load.
  world.SetSceneBuilder([&](World&, Scene& scene) { return assets.BuildScene(scene); });
  ASSERT_TRUE(world.LoadScene("Hall"));
  EXPECT_EQ(world.Find("Door")->GetComponent<Greeter>()->heardAtCreation, "hello");
}

}  // namespace
}  // namespace engine
