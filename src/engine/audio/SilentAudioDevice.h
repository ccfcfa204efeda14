#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// An audio device that makes no sound but keeps the same books as a real one: names are checked
/// against the content folder, so a missing sound is found in headless runs too, and what was
/// played can be read back by tests. Given no folder, it accepts every name.
class SilentAudioDevice : public IAudioDevice {
 public:
  explicit SilentAudioDevice(std::filesystem::path contentFolder = {});

  SoundId Load(std::string_view name) override;
  VoiceId Play(SoundId sound, float gain = 1, float pitch = 1) override;
  void PlayMusic(SoundId track, float gain = 1) override;
  void Stop(VoiceId voice) override;
  void StopMusic() override;
  void StopAll() override;
  void SetGroupGain(AudioGroup group, float gain) override;
  bool IsSilent() const override { return true; }

  /// The name a sound was loaded under, empty for none.
  std::string_view NameOf(SoundId sound) const;
  /// Every one-shot asked for, in order, by sound name.
  const std::vector<std::string>& Played() const { return played_; }
  /// The looping track, none when stopped.
  SoundId Music() const { return music_; }
  float GroupGain(AudioGroup group) const { return gains_[static_cast<std::size_t>(group)]; }

 private:
  std::filesystem::path contentFolder_;
  std::vector<std::string> names_;
  std::vector<std::string> played_;
  SoundId music_;
  std::uint64_t nextVoice_ = 1;
  std::array<float, kAudioGroups.size()> gains_{1, 1, 1};
};

}  // namespace engine
