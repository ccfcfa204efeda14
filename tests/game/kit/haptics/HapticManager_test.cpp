/*
 * Follows haptic requests from activators through the manager to a fake device that records the
 * presets played. Single presets play at once, while repeated light requests wait for a throttle
 * tick during a world step. The on/off switch is followed into storage and back, by hand in the
 * fixture and across whole runs in HapticRun. The fixture adds managers directly, whereas
 * HapticRun lets HapticFeature create one from the game's content.
 */
#include "game/kit/haptics/HapticManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/framework/core/DiInstanceGenerator.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/framework/save/SaveTypes.h"
#include "game/kit/haptics/HapticActivator.h"
#include "game/kit/haptics/HapticFeature.h"
#include "game/kit/haptics/HapticTypes.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/MemoryStorage.h"
#include "support/ExpectLog.h"
#include "support/FakeHaptics.h"
#include "support/TempContent.h"

namespace game {
namespace {

using engine::HapticPreset;

class HapticTest : public testing::Test {
 protected:
  // Types and services come before the scene and any manager. The save feature is bound lazily,
  // and the loaded scene's name becomes part of the save file's name, here FlopHouse1Data.json.
  HapticTest() {
    RegisterSaveTypes(world.types);
    RegisterHapticTypes(world.types);
    world.buildList = {"FlopHouse1", "FlopHouse2"};
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.Bind<engine::IPreferences>(&preferences);
    world.services.Bind<engine::IHaptics>(&haptics);
    world.services.BindLazy<JsonSaveFeature, ISaveFeature>();
    world.LoadScene("FlopHouse1");
  }

  HapticManager& AddManager(const std::string& name = "HapticManager") {
    // The key is set while the component is being made; the switch is stored under it.
    return world.CreateObject(name).AddComponent<HapticManager>(
        [](HapticManager& made) { made.Key = "Haptic"; });
  }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
  }
  size_t Count(HapticPreset preset) const {
    return static_cast<size_t>(std::count(haptics.Played().begin(), haptics.Played().end(), preset));
  }

  engine::World world;
  platform::MemoryStorage storage;
  // Built over the storage, so it has to be declared after it.
  platform::FilePreferences preferences{storage};
  support::FakeHaptics haptics;
};

TEST_F(HapticTest, RepeatedLightRequestsBuzzOncePerThrottleTickAndNotWhileOff) {
  HapticManager& manager = AddManager();
  auto& player = world.CreateObject("Player").AddComponent<HapticActivator>();
  // Asked for every frame for one second of game time: a tick on the first frame after each
  // 0.175 s, so at about 0.183, 0.367, 0.55, 0.733 and 0.917 s.
  std::vector<double> buzzedAt;
  for (int frame = 0; frame < 60; ++frame) {
    player.Haptic_repetitive_Light();
    // Comparing the size around a single frame tells in which frame a buzz was played.
    size_t before = haptics.Played().size();
    StepFrames(1);
    if (haptics.Played().size() > before) buzzedAt.push_back(world.time.time);
  }
  ASSERT_EQ(buzzedAt.size(), 5u);
  EXPECT_EQ(Count(HapticPreset::LightImpact), 5u);
  // At 60 frames a second, ten frames are 0.167 s and too short for a 0.175 s step, so buzzes come
  // eleven frames, or about 0.183 s, apart.
  for (size_t i = 1; i < buzzedAt.size(); ++i)
    EXPECT_GT(buzzedAt[i] - buzzedAt[i - 1], manager.RepetetiveTimeStep);

  // While off, a tick spends the request without playing it, and presets are dropped.
  manager.SetOff();
  player.Haptic_repetitive_Light();
  player.Haptic_Heavy();
  // Twelve frames are 0.2 s, longer than one throttle step, so a tick falls while the manager is
  // off.
  StepFrames(12);
  manager.SetOn();
  // Another full step with the manager on shows that neither the light request nor the heavy
  // preset was kept for later.
  StepFrames(12);
  EXPECT_EQ(haptics.Played().size(), 5u);

  // No frame is stepped from here on: single presets reach the device inside the call, whether
  // made on the activator or on the manager.
  player.Haptic_Heavy();
  player.Haptic_Selection();
  manager.Haptic_Rigid();
  EXPECT_EQ(haptics.Played(),
            (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::LightImpact,
                                       HapticPreset::LightImpact, HapticPreset::LightImpact,
                                       HapticPreset::LightImpact, HapticPreset::HeavyImpact,
                                       HapticPreset::Selection, HapticPreset::RigidImpact}));
}

TEST_F(HapticTest, TheSwitchRaisesItsEventsAndIsKeptOnlyWhenTheSaverSaves) {
  HapticManager& manager = AddManager();
  std::vector<std::string> raised;
  manager.HapticOn.AddListener([&] { raised.push_back("on"); });
  manager.HapticOff.AddListener([&] { raised.push_back("off"); });

  manager.SwitchOn_Off();
  EXPECT_FALSE(manager.IsHapticOn());
  manager.SwitchOn_Off();
  EXPECT_TRUE(manager.IsHapticOn());
  EXPECT_EQ(raised, (std::vector<std::string>{"off", "on"}));
  // Switching alone writes nothing; the file appears only after Save.
  EXPECT_FALSE(storage.Exists("FlopHouse1Data.json"));

  // Absent key: the current state is applied, its event raised once.
  manager.Load();
  EXPECT_EQ(raised.back(), "on");

  manager.SetOff();
  manager.Save();
  // The save keeps keys and values in two parallel arrays, with the flag stored as the text False.
  auto saved = nlohmann::json::parse(*storage.Read("FlopHouse1Data.json"));
  EXPECT_EQ(saved["Data"]["keys"], nlohmann::json::array({"Haptic"}));
  EXPECT_EQ(saved["Data"]["values"], nlohmann::json::array({"False"}));

  // Turned on without saving, so Load has to bring back the stored off state. Clearing the list
  // leaves only the event raised by Load.
  manager.SetOn();
  raised.clear();
  manager.Load();
  EXPECT_FALSE(manager.IsHapticOn());
  EXPECT_EQ(raised, (std::vector<std::string>{"off"}));
}

TEST_F(HapticTest, TheFirstManagerIsTheRunsAndRequestsWithoutOneAreDropped) {
  auto& activator = world.CreateObject("Pad").AddComponent<HapticActivator>();
  // With no manager in the world the request is dropped, and it is not played when one appears
  // later.
  activator.Haptic_Success();
  EXPECT_TRUE(haptics.Played().empty());

  HapticManager& first = AddManager("First");
  HapticManager& second = AddManager("Second");
  EXPECT_EQ(HapticManager::Instance(world), &first);
  // The activator goes through the first manager, so turning the second one off does not silence
  // it.
  second.SetOff();
  activator.Haptic_Success();
  EXPECT_EQ(haptics.Played(), (std::vector<HapticPreset>{HapticPreset::Success}));

  world.Destroy(first.object());
  StepFrames(1);
  // The second manager does not take over when the first is destroyed; later requests are dropped.
  EXPECT_EQ(HapticManager::Instance(world), nullptr);
  activator.Haptic_Failure();
  EXPECT_EQ(haptics.Played().size(), 1u);
}

/// One run of the game's own haptic manager template over a storage that outlives it.
struct HapticRun {
  // The storage belongs to the caller, so what one run saves is there for the next. The scene is
  // loaded before the feature initialises, and the closing step lets the new manager start and
  // load its switch.
  HapticRun(platform::MemoryStorage& storage, const std::string& shelter) : preferences(storage) {
    RegisterSaveTypes(world.types);
    RegisterHapticTypes(world.types);
    world.buildList = {"FlopHouse1", "FlopHouse2"};
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::Assets>(&assets);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.Bind<engine::IPreferences>(&preferences);
    world.services.Bind<engine::IHaptics>(&haptics);
    world.services.BindLazy<JsonSaveFeature, ISaveFeature>();
    world.services.Own<DiInstanceGenerator>(std::make_unique<DiInstanceGenerator>(world));
    world.LoadScene(shelter);
    world.services.Inject(&feature);
    feature.Initialize();
    world.Step(1.0f / 60);
  }

  engine::World world;
  engine::Assets assets{world, SHELTER_CONTENT_DIR};
  platform::FilePreferences preferences;
  support::FakeHaptics haptics;
  // Declared last, so it is destroyed before the world and the services it was injected from.
  HapticFeature feature;
};

TEST(HapticRuns, TheSwitchSurvivesAShelterChangeAndARestart) {
  platform::MemoryStorage storage;
  {
    // The inner scope ends the first run completely before the second one opens the same storage.
    HapticRun first(storage, "FlopHouse1");
    HapticManager* manager = first.feature.Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(HapticManager::Instance(first.world), manager);
    EXPECT_TRUE(manager->IsHapticOn()) << "a first run has nothing stored";
    first.world.LoadScene("FlopHouse2");
    first.world.Step(1.0f / 60);
    ASSERT_EQ(first.feature.Manager(), manager) << "kept across shelter changes";
    // Set off in the second shelter and never saved by hand: quitting the application has to leave
    // it in storage.
    manager->SetOff();
    manager->Haptic_Soft();
    EXPECT_TRUE(first.haptics.Played().empty());
    first.world.ApplicationQuit();
  }
  // The next run opens in the shelter it was quit in.
  HapticRun second(storage, "FlopHouse2");
  ASSERT_NE(second.feature.Manager(), nullptr);
  EXPECT_FALSE(second.feature.Manager()->IsHapticOn()) << "loaded when the manager starts";
  second.feature.Manager()->SetOn();
  // Turning the loaded manager on lets presets through again, so the loaded state was all that
  // held them back.
  second.feature.Manager()->Haptic_Soft();
  EXPECT_EQ(second.haptics.Played(), (std::vector<HapticPreset>{HapticPreset::SoftImpact}));
}

// The content folder is empty, so the feature reports an error and goes on without a manager.
TEST_F(HapticTest, AMissingTemplateLeavesTheFeatureWithoutAManager) {
  support::TempContent content;
  engine::Assets assets(world, content.root());
  world.services.Bind<engine::Assets>(&assets);
  world.services.Own<DiInstanceGenerator>(std::make_unique<DiInstanceGenerator>(world));
  HapticFeature feature;
  world.services.Inject(&feature);
  // The expected error is announced before the call that logs it.
  support::ExpectLog::Error("holds no HapticManager");
  feature.Initialize();
  EXPECT_EQ(feature.Manager(), nullptr);
}

}  // namespace
}  // namespace game
