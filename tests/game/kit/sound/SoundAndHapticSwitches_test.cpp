/*
 * Plays two app runs over one in-memory storage to show that the switches act at once and keep
 * their state. The first run presses the music and vibration switches and checks the mixer, the
 * row and the haptics. The second builds a new world, preferences, mixer and row over the same
 * storage and must come up with the same choices before it switches them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/boot/GameTypes.h"
#include "game/framework/core/DiInstanceGenerator.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/kit/haptics/HapticFeature.h"
#include "game/kit/haptics/HapticManager.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/MemoryStorage.h"
#include "support/ExpectLog.h"
#include "support/FakeHaptics.h"

namespace game {
namespace {

/// One run with the game's settings row shown, over a storage that outlives it.
struct SettingsRun {
  explicit SettingsRun(platform::MemoryStorage& storage) : preferences(storage) {
    RegisterGameTypes(world);
    world.buildList = {"FlopHouse1"};
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::Assets>(&assets);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.Bind<engine::IPreferences>(&preferences);
    world.services.Bind<engine::IHaptics>(&haptics);
    world.services.Bind<engine::AudioMixer>(&mixer);
    // The save feature is bound after the world, storage and preferences, and before the scene
    // loads.
    world.services.BindLazy<JsonSaveFeature, ISaveFeature>();
    world.services.Own<DiInstanceGenerator>(std::make_unique<DiInstanceGenerator>(world));
    world.LoadScene("FlopHouse1");
    // A plain member is not created by the container, so its dependencies are injected by hand,
    // before Initialize runs.
    world.services.Inject(&hapticFeature);
    hapticFeature.Initialize();
    // The row comes last, once the services are bound and the haptic feature is initialized. The
    // frame after it lets its components run before a test reads them.
    row = assets.Instantiate("UI/Settings/SoundAndHapticSwitches");
    world.Step(1.0f / 60);
  }

  void Click(const std::string& name) { world.Find(name)->GetComponent<engine::Button>()->Click(); }
  bool ShowsOff(const std::string& name) {
    return world.Find("Sound And Haptic Switches")->transform().Find(name + "/Off")->object().activeSelf();
  }

  // Order matters: assets refers to world and mixer to device, so each follows what it uses and is
  // destroyed before it.
  engine::World world;
  engine::Assets assets{world, SHELTER_CONTENT_DIR};
  platform::FilePreferences preferences;
  support::FakeHaptics haptics;
  engine::SilentAudioDevice device;
  engine::AudioMixer mixer{device};
  HapticFeature hapticFeature;
  engine::Object* row = nullptr;
};

TEST(SoundAndHapticSwitches, TheSwitchesActAtOnceAndSurviveARestart) {
  platform::MemoryStorage storage;
  {
    SettingsRun first(storage);
    ASSERT_NE(first.row, nullptr);
    EXPECT_FALSE(first.ShowsOff("Music"));
    EXPECT_FALSE(first.ShowsOff("Vibration"));
    first.Click("Music");
    first.Click("Vibration");
    EXPECT_EQ(first.mixer.VolumeDb(engine::AudioGroup::Music), -60);
    EXPECT_EQ(first.mixer.VolumeDb(engine::AudioGroup::Effects), 0);
    EXPECT_TRUE(first.ShowsOff("Music"));
    EXPECT_FALSE(first.ShowsOff("Effects"));
    EXPECT_TRUE(first.ShowsOff("Vibration"));
    // With vibration off, the request must stop before it reaches the device fake.
    first.hapticFeature.Manager()->Haptic_Success();
    EXPECT_TRUE(first.haptics.Played().empty());
  }
  SettingsRun second(storage);
  EXPECT_TRUE(second.ShowsOff("Music"));
  EXPECT_EQ(second.mixer.VolumeDb(engine::AudioGroup::Music), -60);
  EXPECT_FALSE(second.hapticFeature.Manager()->IsHapticOn());
  EXPECT_TRUE(second.ShowsOff("Vibration"));

  second.Click("Music");
  second.Click("Vibration");
  EXPECT_EQ(second.mixer.VolumeDb(engine::AudioGroup::Music), 0);
  EXPECT_FALSE(second.ShowsOff("Vibration"));
  second.hapticFeature.Manager()->Haptic_Success();
  EXPECT_EQ(second.haptics.Played().size(), 1u);
}

}  // namespace
}  // namespace game
