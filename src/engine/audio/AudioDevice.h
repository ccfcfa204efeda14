#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

/// The mixer's groups. Every sound plays in Effects or Music, and Master scales both.
enum class AudioGroup { Master, Music, Effects };

inline constexpr std::array<AudioGroup, 3> kAudioGroups = {AudioGroup::Master, AudioGroup::Music,
                                                           AudioGroup::Effects};

/// A loaded sound; the default one is none, and playing it does nothing.
struct SoundId {
  std::uint32_t value = 0;

  bool Valid() const { return value != 0; }
  bool operator==(const SoundId&) const = default;
};

/// One playing one-shot; it reads as gone once the sound has finished.
struct VoiceId {
  std::uint64_t value = 0;

  bool Valid() const { return value != 0; }
  bool operator==(const VoiceId&) const = default;
};

/// A sound name is a plain file stem: lower-case letters, digits and '_'.
inline bool IsSoundName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

/// Where sound goes. Sounds are loaded by name ("coin" is `sounds/coin.wav` in the content
/// folder); a name that is not there is logged as an error and gives the none id. Gains are linear
/// (1 is as authored) and pitch is a playback-rate factor, kept within 0.5 to 2.
class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;

  virtual SoundId Load(std::string_view name) = 0;
  /// Plays a one-shot in the Effects group.
  virtual VoiceId Play(SoundId sound, float gain = 1, float pitch = 1) = 0;
  /// Loops `track` in the Music group, replacing any track that plays.
  virtual void PlayMusic(SoundId track, float gain = 1) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void StopMusic() = 0;
  virtual void StopAll() = 0;
  /// Linear gain of a group; what is heard is the sound's gain times its group's times Master's.
  virtual void SetGroupGain(AudioGroup group, float gain) = 0;
  /// True for a device that makes no sound (headless runs, or no audio device could be opened).
  virtual bool IsSilent() const = 0;
};

}  // namespace engine
