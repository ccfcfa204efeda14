/*
 * Covers the conversion between decibels and linear gain, the mixer that stores a volume for each
 * group and passes the gain to a device, and the silent device that stands behind it. The mixer
 * tests set a volume and read it back on both sides, in decibels from the mixer and as gain from
 * the device. The device test loads names against real content and follows what was played.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/SilentAudioDevice.h"
#include "support/ExpectLog.h"

namespace engine {
namespace {

TEST(AudioMixer, DecibelsBecomeLinearGains) {
  struct Case {
    float decibels;
    float gain;
  };
  // The gain is 10 to the power of dB / 20, so -20 gives 0.1. From -80 down it is exactly 0 and
  // not 0.0001, while -79.9 still follows the formula.
  const Case cases[] = {
      {0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f},        {-40, 0.01f}, {-60, 0.001f}, {-79.9f, 1.0116e-4f},
      {-80, 0}, {-200, 0},        {std::nanf(""), 0},
  };
  for (const auto& c : cases) {
    // The tolerance scales with the expected gain, so where that is 0 the result must be exactly
    // 0.
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, c.gain * 1e-4f) << c.decibels;
  }
  for (float gain : {1.0f, 0.5f, 0.1f, 0.001f}) {
    EXPECT_NEAR(AudioMixer::DecibelsToGain(AudioMixer::GainToDecibels(gain)), gain, gain * 1e-5f);
  }
  EXPECT_EQ(AudioMixer::GainToDecibels(0), -80);
  EXPECT_EQ(AudioMixer::GainToDecibels(-1), -80);
  // By the formula this would be -180 dB; it stops at the floor of -80.
  EXPECT_EQ(AudioMixer::GainToDecibels(1e-9f), -80);
  EXPECT_EQ(AudioMixer::GainToDecibels(std::nanf("")), -80);
}

TEST(AudioMixer, GroupsKeepTheirDecibelsAndTellTheDevice) {
  SilentAudioDevice device;
  // Set to something other than 1 beforehand, so that the check below proves the mixer's
  // constructor writes its own starting gains to the device.
  device.SetGroupGain(AudioGroup::Music, 0.25f);
  AudioMixer mixer(device);
  for (AudioGroup group : kAudioGroups)
    EXPECT_EQ(device.GroupGain(group), 1.0f) << "all start at full volume";

  mixer.SetVolumeDb(AudioGroup::Music, -20);
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Music), -20);
  EXPECT_NEAR(device.GroupGain(AudioGroup::Music), 0.1f, 1e-6f);
  EXPECT_EQ(device.GroupGain(AudioGroup::Effects), 1.0f) << "other groups are untouched";

  mixer.SetVolumeDb(AudioGroup::Effects, -120);
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Effects), -80) << "clamped to silence";
  EXPECT_EQ(device.GroupGain(AudioGroup::Effects), 0.0f);
  mixer.SetVolumeDb(AudioGroup::Master, 12);
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Master), 0) << "never louder than authored";

  mixer.SetVolumeDb(AudioGroup::Music, std::nanf(""));
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Music), -20) << "not a number is refused";
  EXPECT_TRUE(support::ExpectLog::Contains(LogLevel::Warning, "not a number"));
}

TEST(AudioMixer, GroupsAreFoundByName) {
  SilentAudioDevice device;
  AudioMixer mixer(device);
  EXPECT_TRUE(mixer.SetVolumeDb("Effects", -6));
  EXPECT_EQ(mixer.VolumeDb(AudioGroup::Effects), -6);
  EXPECT_FALSE(mixer.SetVolumeDb("effects", -6)) << "names are exact";
  EXPECT_FALSE(mixer.SetVolumeDb("Voice", -6));
  EXPECT_TRUE(support::ExpectLog::Contains(LogLevel::Warning, "'Voice'"));
  // Each group's name must lead back to the same group, which fails if two groups share a name.
  for (AudioGroup group : kAudioGroups) EXPECT_EQ(AudioMixer::FindGroup(AudioMixer::GroupName(group)), group);
}

TEST(SilentAudioDevice, ChecksNamesAgainstTheContentFolder) {
  SilentAudioDevice device(SHELTER_CONTENT_DIR);
  EXPECT_TRUE(device.IsSilent());
  SoundId coin = device.Load("coin");
  ASSERT_TRUE(coin.Valid());
  EXPECT_EQ(device.Load("coin"), coin) << "loading again gives the same sound";
  EXPECT_EQ(device.NameOf(coin), "coin");

  support::ExpectLog::Error("No sound 'trumpet'");
  EXPECT_FALSE(device.Load("trumpet").Valid());
  // A name that looks like a path is refused with its own message, different from that of a
  // well-formed name with no sound behind it.
  support::ExpectLog::Error("'../secrets' is not a sound name");
  EXPECT_FALSE(device.Load("../secrets").Valid());

  EXPECT_FALSE(device.Play(SoundId{}).Valid()) << "playing none does nothing";
  EXPECT_TRUE(device.Play(coin, 0.5f, 1.2f).Valid());
  SoundId music = device.Load("music");
  device.PlayMusic(music);
  EXPECT_EQ(device.Music(), music);
  device.StopAll();
  EXPECT_FALSE(device.Music().Valid());
  // The record holds just the one valid Play: neither the empty sound nor the music is listed, and
  // StopAll does not clear it.
  EXPECT_EQ(device.Played(), std::vector<std::string>{"coin"});
}

}  // namespace
}  // namespace engine
