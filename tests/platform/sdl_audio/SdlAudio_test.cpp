/*
 * Drives the audio output through SDL drivers picked by environment variable, and checks sounds,
 * music, voice ids and the fall back to silence. Each test sets the driver first and opens the
 * output second, because SDL reads the variable when its audio starts. Locals die in reverse
 * order, so the output is gone before the variable is put back.
 */
#include "platform/sdl_audio/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "support/ExpectLog.h"

namespace platform {
namespace {

/// Chooses SDL's audio driver for one test and puts the previous choice back afterwards.
class AudioDriver {
 public:
  explicit AudioDriver(const char* driver) {
    // Copied into a string, since the pointer from getenv may no longer be valid after setenv
    // changes the variable.
    if (const char* previous = std::getenv("SDL_AUDIODRIVER")) previous_ = previous;
    ::setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriver() {
    if (previous_) {
      ::setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
    } else {
      ::unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  // Holds no value when the variable was unset, so the destructor removes it instead of leaving it
  // defined.
  std::optional<std::string> previous_;
};

TEST(SdlAudio, PlaysStopsAndLoopsOnTheDummyOutput) {
  AudioDriver driver("dummy");
  std::string error;
  auto audio = SdlAudio::Open(SHELTER_CONTENT_DIR, &error);
  ASSERT_TRUE(audio) << error;
  EXPECT_FALSE(audio->IsSilent());
  // The first output is still held by `audio`, so this second Open must return null and put its
  // reason in `error`, which the next check reads.
  EXPECT_EQ(SdlAudio::Open(SHELTER_CONTENT_DIR, &error), nullptr) << "one open output at a time";
  EXPECT_NE(error.find("already open"), std::string::npos);

  engine::AudioMixer mixer(*audio);
  mixer.SetVolumeDb(engine::AudioGroup::Effects, -6);
  engine::SoundId coin = audio->Load("coin");
  ASSERT_TRUE(coin.Valid());
  EXPECT_EQ(audio->Load("coin"), coin);

  engine::VoiceId first = audio->Play(coin);
  engine::VoiceId higher = audio->Play(coin, 0.5f, 1.5f);
  engine::VoiceId lowest = audio->Play(coin, 2.0f, 0.1f);
  EXPECT_TRUE(audio->IsPlaying(first));
  EXPECT_TRUE(audio->IsPlaying(higher));
  EXPECT_TRUE(audio->IsPlaying(lowest));
  audio->Stop(first);
  EXPECT_FALSE(audio->IsPlaying(first));
  EXPECT_TRUE(audio->IsPlaying(higher));
  EXPECT_FALSE(audio->Play(engine::SoundId{}).Valid());
  EXPECT_FALSE(audio->Play(engine::SoundId{999}).Valid());

  engine::SoundId music = audio->Load("music");
  audio->PlayMusic(music, 0.8f);
  EXPECT_TRUE(audio->IsMusicPlaying());
  // A coin is over in a fraction of a second, which a busy machine can take between two
  // lines; the long tune played as an effect outlasts any such stall.
  engine::VoiceId lasting = audio->Play(music);
  audio->StopMusic();
  // Both the music and `lasting` come from the same sound id, so stopping has to go by how the
  // sound was started, not by which sound it is.
  EXPECT_FALSE(audio->IsMusicPlaying());
  EXPECT_TRUE(audio->IsPlaying(lasting)) << "stopping the music leaves effects";
  audio->StopAll();
  EXPECT_FALSE(audio->IsPlaying(lasting));

  // Announced before the Load that logs it.
  support::ExpectLog::Error("No sound 'missing'");
  EXPECT_FALSE(audio->Load("missing").Valid());
}

TEST(SdlAudio, AVoiceIdDoesNotOutliveItsSound) {
  AudioDriver driver("dummy");
  std::string error;
  auto audio = SdlAudio::Open(SHELTER_CONTENT_DIR, &error);
  ASSERT_TRUE(audio) << error;
  engine::SoundId tap = audio->Load("ui_tap");
  engine::VoiceId old = audio->Play(tap);
  audio->StopAll();
  // A later sound may take the same channel; the old id must not reach it.
  for (int i = 0; i < 30; ++i) audio->Play(tap);
  EXPECT_FALSE(audio->IsPlaying(old));
}

TEST(SdlAudio, FallsBackToSilenceWithOneWarning) {
  AudioDriver driver("no_such_driver");
  auto audio = SdlAudio::OpenOrSilent(SHELTER_CONTENT_DIR, false);
  ASSERT_TRUE(audio);
  EXPECT_TRUE(audio->IsSilent());
  int warnings = 0;
  for (const auto& line : support::ExpectLog::Lines()) {
    // The comparison adds 1 or 0, so a repeated warning would give 2 and fail, while warnings with
    // other text don't count.
    warnings +=
        line.level == engine::LogLevel::Warning && line.text.find("plays silently") != std::string::npos;
  }
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(audio->Load("coin").Valid()) << "the silent device still knows the sounds";
}

TEST(SdlAudio, HeadlessRunsAreSilentWithoutAWarning) {
  AudioDriver driver("dummy");
  // The first test opens an output that is not silent on this same driver, so the silence here
  // comes from the `true` argument.
  auto audio = SdlAudio::OpenOrSilent(SHELTER_CONTENT_DIR, true);
  EXPECT_TRUE(audio->IsSilent());
  EXPECT_TRUE(support::ExpectLog::Lines().empty());
}

}  // namespace
}  // namespace platform
