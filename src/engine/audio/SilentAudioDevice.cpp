/*
 * Hands out sound ids and records what is played, without producing output. Load gives each new
 * name an id, and the playing methods check that id against the name list before they record
 * anything.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

SilentAudioDevice::SilentAudioDevice(std::filesystem::path contentFolder)
    : contentFolder_(std::move(contentFolder)) {}

SoundId SilentAudioDevice::Load(std::string_view name) {
  auto known = std::find(names_.begin(), names_.end(), name);
  // Ids are positions plus one: the third name loaded gets 3 and is read back from names_[2].
  // Names are not removed or reordered, so an id stays good.
  if (known != names_.end()) return SoundId{static_cast<std::uint32_t>(known - names_.begin() + 1)};
  if (!IsSoundName(name)) {
    Log::Error("[SilentAudioDevice] '{}' is not a sound name", name);
    return {};
  }
  if (!contentFolder_.empty()) {
    std::error_code error;
    auto file = contentFolder_ / "sounds" / (std::string(name) + ".wav");
    if (!std::filesystem::is_regular_file(file, error)) {
      Log::Error("[SilentAudioDevice] No sound '{}' at {}", name, file.string());
      return {};
    }
  }
  // Reached after the checks have passed, so a refused name takes no id and is checked again next
  // time.
  names_.emplace_back(name);
  return SoundId{static_cast<std::uint32_t>(names_.size())};
}

VoiceId SilentAudioDevice::Play(SoundId sound, float, float) {
  if (!sound.Valid() || sound.value > names_.size()) return {};
  played_.push_back(names_[sound.value - 1]);
  return VoiceId{nextVoice_++};
}

void SilentAudioDevice::PlayMusic(SoundId track, float) {
  if (track.Valid() && track.value <= names_.size()) music_ = track;
}

void SilentAudioDevice::Stop(VoiceId) {}

void SilentAudioDevice::StopMusic() { music_ = {}; }

// One-shots leave no running state here, so the music track is all there is to clear.
void SilentAudioDevice::StopAll() { music_ = {}; }

void SilentAudioDevice::SetGroupGain(AudioGroup group, float gain) {
  gains_[static_cast<std::size_t>(group)] = gain;
}

std::string_view SilentAudioDevice::NameOf(SoundId sound) const {
  if (!sound.Valid() || sound.value > names_.size()) return {};
  return names_[sound.value - 1];
}

}  // namespace engine
