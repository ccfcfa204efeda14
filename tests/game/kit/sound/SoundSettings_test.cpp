/*
 * Checks a settings screen with on/off buttons and one with sliders against a real mixer and the
 * general save file. The fixture puts music at -10 dB and effects at -4 dB. A test opens a screen,
 * loads it, changes it, and compares the mixer levels and the stored texts. Screens are closed and
 * opened again within one run, because they must go on measuring from the first levels and not
 * from levels they set themselves.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/scene/World.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/framework/save/SaveTypes.h"
#include "game/kit/sound/SoundSettingsWithButtons.h"
#include "game/kit/sound/SoundSettingsWithSliders.h"
#include "game/kit/sound/SoundTypes.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/MemoryStorage.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using engine::AudioGroup;

/// A mixer whose music and effects were authored below full volume, and the general save file.
class SoundSettingsTest : public testing::Test {
 protected:
  SoundSettingsTest() {
    RegisterSaveTypes(world.types);
    RegisterSoundTypes(world.types);
    world.types.Add<engine::ImageView>().Add<engine::Slider>();
    world.buildList = {"FlopHouse1"};
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.Bind<engine::IPreferences>(&preferences);
    world.services.Bind<engine::AudioMixer>(&mixer);
    world.services.BindLazy<JsonSaveFeature, ISaveFeature>();
    world.LoadScene("FlopHouse1");
    // Set after the scene has loaded and away from 0 dB, so that unmuting to full volume by
    // mistake would differ from a return to these levels. The two values differ so that mixed-up
    // groups show as well.
    mixer.SetVolumeDb(AudioGroup::Music, -10);
    mixer.SetVolumeDb(AudioGroup::Effects, -4);
  }

  /// A settings screen as the interface makes it each time it opens.
  SoundSettingsWithButtons& OpenButtons() {
    engine::Object& screen = world.CreateObject("Sound Buttons");
    auto image = [&](const char* name) {
      engine::Object& made = world.CreateObject(name, &screen.transform());
      made.SetActive(false);
      return engine::Handle<engine::ImageView>(&made.AddComponent<engine::ImageView>());
    };
    auto musicOff = image("Music Off");
    auto effectsOff = image("Effects Off");
    // The images are made first because the setup callback hands them over. The key is a prefix:
    // "Sound" gives the entries "Sound_music" and "Sound_effects".
    return screen.AddComponent<SoundSettingsWithButtons>([&](SoundSettingsWithButtons& buttons) {
      buttons.Key = "Sound";
      buttons.MusicOffImage = musicOff;
      buttons.EffectsOffImage = effectsOff;
    });
  }
  SoundSettingsWithSliders& OpenSliders() {
    engine::Object& screen = world.CreateObject("Sound Sliders");
    auto slider = [&](const char* name) {
      return engine::Handle<engine::Slider>(
          &world.CreateObject(name, &screen.transform()).AddComponent<engine::Slider>());
    };
    auto music = slider("Music");
    auto effects = slider("Effects");
    return screen.AddComponent<SoundSettingsWithSliders>([&](SoundSettingsWithSliders& sliders) {
      sliders.Key = "Volume";
      sliders.Music = music;
      sliders.Effects = effects;
    });
  }
  // The frame after the destroy lets the old screen go before a test opens the next one.
  void Close(engine::Component& screen) {
    world.Destroy(screen.object());
    world.Step(1.0f / 60);
  }
  // Reads storage afresh on each call, so it sees the latest save. The file must exist already,
  // since the result of the read is dereferenced.
  nlohmann::json General() { return nlohmann::json::parse(*storage.Read("GeneralData.json"))["Data"]; }

  engine::World world;
  platform::MemoryStorage storage;
  platform::FilePreferences preferences{storage};
  engine::SilentAudioDevice device;
  engine::AudioMixer mixer{device};
};

TEST_F(SoundSettingsTest, ButtonsMuteAndUnmuteToTheRunsFirstLevelAcrossReopenedScreens) {
  SoundSettingsWithButtons& first = OpenButtons();
  first.Load();
  EXPECT_TRUE(first.MUSIC_ENABLED);
  EXPECT_TRUE(first.SFX_ENABLED);
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Music), -10);
  EXPECT_FALSE(first.MusicOffImage->object().activeSelf());
  // Loading with nothing stored counts both groups as on and writes no file.
  EXPECT_FALSE(storage.Exists("GeneralData.json"));

  first.ChangeMusic();
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Music), -60);
  EXPECT_TRUE(first.MusicOffImage->object().activeSelf());
  // One press stores both groups. The arrays run in parallel: entry 0, "Sound_music", is "False"
  // and entry 1, "Sound_effects", is "True".
  EXPECT_EQ(General()["keys"], nlohmann::json::array({"Sound_music", "Sound_effects"}));
  EXPECT_EQ(General()["values"], nlohmann::json::array({"False", "True"}));
  Close(first);

  // Opened again while music is muted: the muted level must not become the "on" level.
  SoundSettingsWithButtons& second = OpenButtons();
  second.Load();
  // The second load runs with the mixer at -60 dB. A screen that took the current level as its
  // "on" level would later unmute music to -60 instead of -10.
  second.Load();
  EXPECT_FALSE(second.MUSIC_ENABLED);
  EXPECT_TRUE(second.MusicOffImage->object().activeSelf());
  EXPECT_FALSE(second.EffectsOffImage->object().activeSelf());
  second.ChangeMusic();
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Music), -10);
  second.ChangeSFX();
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Effects), -60);
  second.ChangeSFX();
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Effects), -4);
  EXPECT_FALSE(second.EffectsOffImage->object().activeSelf());
}

TEST_F(SoundSettingsTest, AnUnreadableButtonValueCountsAsOn) {
  auto* store = world.services.Get<ISaveFeature>();
  // A readable false stands beside the unreadable text, so the test also shows that the bad entry
  // leaves the good one alone.
  store->Save(false, "Sound_music", SaveFileVariant::General);
  store->SaveText("maybe", "Sound_effects", SaveFileVariant::General);
  SoundSettingsWithButtons& buttons = OpenButtons();
  buttons.Load();
  EXPECT_FALSE(buttons.MUSIC_ENABLED);
  EXPECT_TRUE(buttons.SFX_ENABLED);
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Music), -60);
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Effects), -4);
}

// A slider value v gives the first level plus 20 * log10(v). Music at 0.5 becomes -10 - 6.0206 =
// -16.0206 dB, and effects at 0.001 become -4 - 60 = -64 dB.
TEST_F(SoundSettingsTest, SlidersAttenuateFromTheRunsFirstLevelWithoutCompoundingOnReload) {
  SoundSettingsWithSliders& first = OpenSliders();
  first.Load();
  EXPECT_EQ(first.Music->value(), 1.0f);
  // The bottom lies above zero because the logarithm of 0 has no finite value.
  EXPECT_EQ(first.Music->minValue, SoundSettingsWithSliders::kMinimum);
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Music), -10);

  first.Music->SetValue(0.5f);
  first.Effects->SetValue(0.0f);  // held at the slider's bottom, 0.001
  EXPECT_NEAR(mixer.VolumeDb(AudioGroup::Music), -10 - 6.0206f, 1e-3);
  EXPECT_NEAR(mixer.VolumeDb(AudioGroup::Effects), -4 - 60.0f, 1e-3);
  first.Save();
  EXPECT_EQ(General()["keys"], nlohmann::json::array({"Volume_music", "Volume_effects"}));
  EXPECT_EQ(General()["values"], nlohmann::json::array({"0.5", "0.001"}));
  Close(first);

  SoundSettingsWithSliders& second = OpenSliders();
  // Attenuating from the current level would halve again on each load: music would read about
  // -22.04 dB instead of -16.0206.
  for (int load = 0; load < 2; ++load) {
    second.Load();
    EXPECT_EQ(second.Music->value(), 0.5f);
    EXPECT_NEAR(mixer.VolumeDb(AudioGroup::Music), -16.0206f, 1e-3);
    EXPECT_NEAR(mixer.VolumeDb(AudioGroup::Effects), -64.0f, 1e-3);
  }
  // Two loads must leave one listener, so Load may be repeated without one change being handled
  // twice.
  EXPECT_EQ(second.Music->onValueChanged.listeners.Count(), 1u);
  second.Music->SetValue(1);
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Music), -10);
}

}  // namespace
}  // namespace game
