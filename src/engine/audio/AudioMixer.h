#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// The volume of each mixer group in decibels, as the settings screen shows it, kept for the run
/// and handed to the device as linear gains. -80 dB and below is silence; 0 dB is full volume.
class AudioMixer {
 public:
  static constexpr float kSilentDb = -80;
  static constexpr float kFullDb = 0;

  /// Starts every group at full volume and tells the device so.
  explicit AudioMixer(IAudioDevice& device);

  /// Sets a group's volume, clamped to [-80, 0] dB; a value that is not a number is refused with a
  /// warning.
  void SetVolumeDb(AudioGroup group, float decibels);
  /// The same by group name ("Master", "Music", "Effects"); false with a warning for another name.
  bool SetVolumeDb(std::string_view group, float decibels);
  float VolumeDb(AudioGroup group) const;
  /// The linear gain that the group's volume stands for.
  float Gain(AudioGroup group) const;

  static float DecibelsToGain(float decibels);
  /// The inverse of DecibelsToGain; a gain of zero or less is -80 dB.
  static float GainToDecibels(float gain);
  static std::optional<AudioGroup> FindGroup(std::string_view name);
  static std::string_view GroupName(AudioGroup group);

 private:
  IAudioDevice& device_;
  std::array<float, kAudioGroups.size()> decibels_{};
};

}  // namespace engine
