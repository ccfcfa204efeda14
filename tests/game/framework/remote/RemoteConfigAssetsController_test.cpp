/*
 * Checks how remote texts end up in the fields of config assets. A test puts texts into a fake
 * publisher under keys such as TuningConfig_count; the controller then goes through the assets its
 * config lists and reads each text after the kind of the field. This is set off by the completed
 * fetch, by the controller's start or by a direct ApplyRemoteValues call. Asset and config are
 * shared with the controller through pointers, so tests change the config and read the results in
 * place.
 */
#include "game/framework/remote/RemoteConfigAssetsController.h"

#include <gtest/gtest.h>

#include "game/boot/GameTypes.h"

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/remote/RemoteTypes.h"
#include "support/ExpectLog.h"
#include "support/FakePublisher.h"
#include "support/TempContent.h"

namespace game {
namespace {

// The numbers count as well as the names: the remote text 2 selects Middle, and -3 is stored as it
// is although no enumerator has that value.
enum class Lane { Left, Right, Middle };
// The names follow the order of the enumerators, Right at index 1 for the value 1, so both must be
// reordered together.
constexpr auto EnumNames(Lane) { return std::array<std::string_view, 3>{"Left", "Right", "Middle"}; }

struct TuningBase : BaseControllerConfig {
  // Declared in the base so that the tests also cover an inherited field; its key is still
  // TuningConfig_running.
  bool running = false;
  static void Describe(engine::Schema<TuningBase>& config) {
    config.Base<BaseControllerConfig>().Field("running", &TuningBase::running);
  }
};

/// One field of each kind a remote value may set, and a few it must never touch.
struct TuningConfig : TuningBase {
  int count = 5;
  float speed = 1;
  Lane lane = Lane::Left;
  std::string title = "walk";
  std::vector<int> prices{7};
  std::vector<float> steps{0.5f};
  std::vector<std::string> names{"x"};
  // This field, offset and points are described below and offered remote values like the rest, yet
  // must keep their defaults.
  unsigned int wide = 7;
  engine::Vec3 offset{1, 2, 3};
  std::vector<engine::Vec3> points{{1, 1, 1}};

  /// Back to the defaults, keeping what the asset knows of its path and type.
  void Reset() {
    // The fields wide, offset and points are left out, since restoring them would hide an unwanted
    // change made by an earlier case.
    running = false;
    count = 5;
    speed = 1;
    lane = Lane::Left;
    title = "walk";
    prices = {7};
    steps = {0.5f};
    names = {"x"};
  }

  static void Describe(engine::Schema<TuningConfig>& config) {
    using M = TuningConfig;
    config.Base<TuningBase>()
        .Field("count", &M::count)
        .Field("speed", &M::speed)
        .Field("lane", &M::lane)
        .Field("title", &M::title)
        .Field("prices", &M::prices)
        .Field("steps", &M::steps)
        .Field("names", &M::names)
        .Field("wide", &M::wide)
        .Field("offset", &M::offset)
        .Field("points", &M::points);
  }
};

class RemoteConfigAssetsTest : public testing::Test {
 protected:
  RemoteConfigAssetsTest() {
    RegisterRemoteTypes(world.types);
    world.types.Add<TuningConfig>();
    content.Write("Configs/TuningConfig", {{"type", "TuningConfig"}});
    world.services.Bind<support::FakePublisher, engine::IPublisher>(&publisher);
    movement = assets.Load<TuningConfig>("Configs/TuningConfig");
    config = assets.Make<RemoteConfigAssetsConfig>();
    config->assets.push_back(movement);
  }

  /// A controller for `config`, created and started, with the publisher's fetch completed.
  RemoteConfigAssetsController& Controller() {
    auto& object = world.CreateObject("RemoteConfigAssets");
    auto& controller =
        object.AddComponent<RemoteConfigAssetsController>([&](auto& made) { made.SetConfig(config); });
    // Setup begins the fetch, the step lets the component start and Update completes the fetch.
    // With a config that reacts to the fetch, remote values set before this helper is called are
    // applied when it returns.
    publisher.Setup();
    world.Step(0.016f);
    publisher.Update(0.016);
    return controller;
  }

  /// Gives every field of the movement asset the same remote value.
  void RemoteForAllFields(const std::string& value) {
    for (const char* field : {"running", "count", "speed", "lane", "title", "prices", "steps", "names",
                              "wide", "offset", "points"}) {
      publisher.SetRemoteValue(std::string("TuningConfig_") + field, value);
    }
  }

  engine::World world;
  support::TempContent content;
  engine::Assets assets{world, content.root()};
  support::FakePublisher publisher;
  std::shared_ptr<TuningConfig> movement;
  std::shared_ptr<RemoteConfigAssetsConfig> config;
};

TEST_F(RemoteConfigAssetsTest, OneRemoteTextIsReadByEachFieldAfterItsKind) {
  struct Case {
    std::string remote;
    // The texts 1.0 and TRUE switch it on, while yes, tRUE and even 2 leave the default.
    bool running;
    // Keeps 5 when the text is no whole number, as for 2.5 and 1e3, or too large for an int, as
    // for 99999999999. Switch-like texts count too: 1.0 and TRUE give 1, False gives 0.
    int count;
    // Takes exponents and ignores outer spaces, but a comma makes the text unreadable: neither 1,5
    // nor 1,000 changes the default.
    float speed;
    // Names match without regard to case, so rIGHT is Right.
    Lane lane;
    // Every piece between semicolons must be a whole number: "10; 20;-30" gives three, spaces
    // allowed, while the empty piece in "10;20;;30" leaves the old list untouched. The list of
    // texts keeps that empty piece.
    std::vector<int> prices;
    std::vector<float> steps;
    std::vector<std::string> names;
  };
  // A default in a row, such as 5, 1, 7 or 0.5, usually means that the text could not be read as
  // that kind. The title has no column because it takes each text unchanged.
  const std::vector<Case> cases = {
      {"1.0", true, 1, 1.0f, Lane::Left, {7}, {1.0f}, {"1.0"}},
      {"TRUE", true, 1, 1.0f, Lane::Left, {7}, {0.5f}, {"TRUE"}},
      {"False", false, 0, 0.0f, Lane::Left, {7}, {0.5f}, {"False"}},
      {"2.5", false, 5, 2.5f, Lane::Left, {7}, {2.5f}, {"2.5"}},
      {"yes", false, 5, 1.0f, Lane::Left, {7}, {0.5f}, {"yes"}},
      {"tRUE", false, 5, 1.0f, Lane::Left, {7}, {0.5f}, {"tRUE"}},
      {" -3 ", false, -3, -3.0f, static_cast<Lane>(-3), {-3}, {-3.0f}, {" -3 "}},
      {"2", false, 2, 2.0f, Lane::Middle, {2}, {2.0f}, {"2"}},
      {"1e3", false, 5, 1000.0f, Lane::Left, {7}, {1000.0f}, {"1e3"}},
      {"1,5", false, 5, 1.0f, Lane::Left, {7}, {0.5f}, {"1,5"}},
      {"1,000", false, 5, 1.0f, Lane::Left, {7}, {0.5f}, {"1,000"}},
      {"99999999999", false, 5, 1e11f, Lane::Left, {7}, {1e11f}, {"99999999999"}},
      {"rIGHT", false, 5, 1.0f, Lane::Right, {7}, {0.5f}, {"rIGHT"}},
      {"10;20;;30", false, 5, 1.0f, Lane::Left, {7}, {0.5f}, {"10", "20", "", "30"}},
      {"10; 20;-30", false, 5, 1.0f, Lane::Left, {10, 20, -30}, {10, 20, -30}, {"10", " 20", "-30"}},
      {"0.25;.5;3.", false, 5, 1.0f, Lane::Left, {7}, {0.25f, 0.5f, 3.0f}, {"0.25", ".5", "3."}},
  };
  auto& controller = Controller();
  for (const Case& c : cases) {
    SCOPED_TRACE("remote value \"" + c.remote + "\"");
    // Without this, a value kept from the row before could pass for one read from the present
    // text.
    movement->Reset();
    RemoteForAllFields(c.remote);
    controller.ApplyRemoteValues(true);
    EXPECT_EQ(movement->running, c.running);
    EXPECT_EQ(movement->count, c.count);
    EXPECT_EQ(movement->speed, c.speed);
    EXPECT_EQ(movement->lane, c.lane);
    EXPECT_EQ(movement->title, c.remote);
    EXPECT_EQ(movement->prices, c.prices);
    EXPECT_EQ(movement->steps, c.steps);
    EXPECT_EQ(movement->names, c.names);
    // Kinds a remote value never reaches.
    EXPECT_EQ(movement->wide, 7u);
    EXPECT_EQ(movement->offset, engine::Vec3(1, 2, 3));
    EXPECT_EQ(movement->points, std::vector<engine::Vec3>{engine::Vec3(1, 1, 1)});
  }
}

TEST_F(RemoteConfigAssetsTest, AnEmptyOrMissingValueLeavesTheLastOne) {
  publisher.SetRemoteValue("TuningConfig_speed", "4");
  auto& controller = Controller();
  EXPECT_EQ(movement->speed, 4.0f);
  publisher.SetRemoteValue("TuningConfig_speed", "");
  publisher.SetRemoteValue("TuningConfig_count", "");
  controller.ApplyRemoteValues(true);
  EXPECT_EQ(movement->speed, 4.0f);
  EXPECT_EQ(movement->count, 5);
  EXPECT_EQ(movement->title, "walk");
}

TEST_F(RemoteConfigAssetsTest, KeysCarryTheAssetNameAndExclusionsNameTheWholeKey) {
  publisher.SetRemoteValue("TuningConfig_speed", "3");
  publisher.SetRemoteValue("TuningConfig_count", "9");
  publisher.SetRemoteValue("speed", "8");
  // Exclusions are compared with the whole key. The entry count does not match TuningConfig_count,
  // which is applied as 9, while TuningConfig_speed is held back. The bare key speed plays no part
  // as long as the prefix is on.
  config->excludedParameters = {"count", "TuningConfig_speed"};
  auto& controller = Controller();
  EXPECT_EQ(movement->speed, 1.0f);
  EXPECT_EQ(movement->count, 9);
  EXPECT_EQ(controller.GetFieldName(*movement, *movement->type()->FindField("running")),
            "TuningConfig_running");

  // Without the prefix the key is the bare field name: speed now reads 8, and the exclusion of
  // count matches, so its 2 is ignored and the 9 stays.
  config->useAssetNamePrefix = false;
  config->excludedParameters = {"count"};
  publisher.SetRemoteValue("count", "2");
  controller.ApplyRemoteValues(true);
  EXPECT_EQ(movement->speed, 8.0f);
  EXPECT_EQ(movement->count, 9);
}

TEST_F(RemoteConfigAssetsTest, SwitchedOffKindsAreLeftAlone) {
  RemoteForAllFields("2");
  config->checkBooleans = config->checkIntegers = config->checkFloats = config->checkStrings = false;
  config->checkEnums = config->checkListsIntegers = config->checkListsFloats = config->checkListsStrings =
      false;
  auto& controller = Controller();
  EXPECT_EQ(movement->running, false);
  EXPECT_EQ(movement->count, 5);
  EXPECT_EQ(movement->speed, 1.0f);
  EXPECT_EQ(movement->lane, Lane::Left);
  EXPECT_EQ(movement->title, "walk");
  EXPECT_EQ(movement->prices, std::vector<int>{7});

  // Two switches are turned back on to show that each governs its own kind; integers are still
  // off, so count keeps 5.
  config->checkFloats = config->checkListsStrings = true;
  controller.ApplyRemoteValues(true);
  EXPECT_EQ(movement->speed, 2.0f);
  EXPECT_EQ(movement->names, std::vector<std::string>{"2"});
  EXPECT_EQ(movement->count, 5);
}

TEST_F(RemoteConfigAssetsTest, AFetchThatFailsChangesNothingAndTheControllerOutlivesItsScene) {
  publisher.SetRemoteValue("TuningConfig_count", "3");
  // The fetch ends without success, so the waiting 3 must not be applied, neither during
  // Controller nor by the direct call with false below.
  publisher.SetFetch({.success = false, .afterUpdates = 1});
  auto& controller = Controller();
  EXPECT_EQ(movement->count, 5);
  controller.ApplyRemoteValues(false);
  EXPECT_EQ(movement->count, 5);
  EXPECT_EQ(&controller.object().scene(), &world.persistentScene());
}

TEST_F(RemoteConfigAssetsTest, RunAtStartAppliesWhatIsAlreadyFetched) {
  publisher.SetRemoteValue("TuningConfig_count", "3");
  config->runOnRemoteFetchedEvent = false;
  config->runAtStart = true;
  // The fetch is over before the controller exists, and reacting to it is switched off as well, so
  // only the start can apply the value. That happens in the first step, not in AddComponent.
  publisher.Setup();
  publisher.Update(0.016);
  auto& object = world.CreateObject("RemoteConfigAssets");
  object.AddComponent<RemoteConfigAssetsController>([&](auto& made) { made.SetConfig(config); });
  EXPECT_EQ(movement->count, 5);
  world.Step(0.016f);
  EXPECT_EQ(movement->count, 3);
}

TEST_F(RemoteConfigAssetsTest, ANotificationAfterTheControllerIsGoneIsDropped) {
  auto& object = world.CreateObject("RemoteConfigAssets");
  object.AddComponent<RemoteConfigAssetsController>([&](auto& made) { made.SetConfig(config); });
  // The object must be gone before Setup begins the fetch, hence the step right after Destroy.
  world.Destroy(object);
  world.Step(0.016f);
  publisher.SetRemoteValue("TuningConfig_count", "3");
  publisher.Setup();
  publisher.Update(0.016);
  EXPECT_EQ(movement->count, 5);
}

TEST_F(RemoteConfigAssetsTest, DebugLinesTellEachCheckedKey) {
  config->printDebugs = true;
  // An empty entry in the list must be passed over without stopping the work on the others.
  config->assets.push_back(nullptr);
  publisher.SetRemoteValue("TuningConfig_speed", "2");
  Controller();
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Info,
                                           "[RemoteConfigAssets] CHECKED FIELD: TuningConfig_speed ASSIGNED "
                                           "REMOTE VALUE: 2"));
  EXPECT_TRUE(support::ExpectLog::Contains(
      engine::LogLevel::Info, "[RemoteConfigAssets] CHECKED FIELD: TuningConfig_count HAS NO OVERRIDE"));
  EXPECT_FALSE(support::ExpectLog::Contains(engine::LogLevel::Info, "TuningConfig_wide"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(RemoteConfigAssetsContentTest, TheShippedObjectAppliesRemoteValuesToWhatItsConfigLists) {
  engine::World world;
  RegisterGameTypes(world);
  world.types.Add<TuningConfig>();
  support::FakePublisher publisher;
  world.services.Bind<support::FakePublisher, engine::IPublisher>(&publisher);
  engine::Assets assets(world, SHELTER_CONTENT_DIR);
  engine::Object* object = assets.Instantiate("RemoteConfigAssets");
  ASSERT_NE(object, nullptr);
  auto* controller = object->GetComponent<RemoteConfigAssetsController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->config(), nullptr);
  EXPECT_TRUE(controller->config()->runOnRemoteFetchedEvent);

  auto movement = assets.Make<TuningConfig>();
  // The list is extended after the object was made, which works because it is read when the values
  // are applied. No world step follows either, so the controller must be listening from its
  // creation.
  controller->config()->assets.push_back(movement);
  publisher.SetRemoteValue("TuningConfig_count", "12");
  publisher.Setup();
  publisher.Update(0.016);
  EXPECT_EQ(movement->count, 12);
}

}  // namespace
}  // namespace game
