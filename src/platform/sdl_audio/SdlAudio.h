#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace platform {

/// Sound through SDL_mixer: one-shots on a pool of channels, and music as one looping sound on a
/// channel of its own, so a track loops without a gap. Pitch is made by resampling a copy of the
/// sound, kept per sound and per hundredth of pitch. The mixer is one per process, so only one
/// SdlAudio can be open at a time; a second Open fails.
class SdlAudio : public engine::IAudioDevice {
 public:
  /// Opens the default audio output; nullptr with `error` set when there is none.
  static std::unique_ptr<SdlAudio> Open(std::filesystem::path contentFolder, std::string* error);
  /// The device the game uses: a silent one in headless runs, SdlAudio otherwise, and a silent one
  /// with a single warning when no output opens.
  static std::unique_ptr<engine::IAudioDevice> OpenOrSilent(const std::filesystem::path& contentFolder,
                                                            bool headless);

  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  engine::SoundId Load(std::string_view name) override;
  engine::VoiceId Play(engine::SoundId sound, float gain = 1, float pitch = 1) override;
  void PlayMusic(engine::SoundId track, float gain = 1) override;
  void Stop(engine::VoiceId voice) override;
  void StopMusic() override;
  void StopAll() override;
  void SetGroupGain(engine::AudioGroup group, float gain) override;
  bool IsSilent() const override { return false; }

  /// Whether a voice or the music is still sounding.
  bool IsPlaying(engine::VoiceId voice) const;
  bool IsMusicPlaying() const;

 private:
  struct State;
  explicit SdlAudio(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace platform
