/*
 * Keeps one decibel value per group and passes each accepted change to the device as a linear
 * gain. Changes by name and by enum end in the same setter, so the stored value and the device's
 * gain move together. The device is held by reference and must outlive the mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer(IAudioDevice& device) : device_(device) {
  for (AudioGroup group : kAudioGroups) SetVolumeDb(group, kFullDb);
}

void AudioMixer::SetVolumeDb(AudioGroup group, float decibels) {
  // Checked before the clamp: comparisons with NaN are false, so it would slip through to the
  // array and the device.
  if (std::isnan(decibels)) {
    Log::Warning("[AudioMixer] Refused a volume that is not a number for {}", GroupName(group));
    return;
  }
  float clamped = std::clamp(decibels, kSilentDb, kFullDb);
  decibels_[static_cast<std::size_t>(group)] = clamped;
  device_.SetGroupGain(group, DecibelsToGain(clamped));
}

bool AudioMixer::SetVolumeDb(std::string_view group, float decibels) {
  auto found = FindGroup(group);
  if (!found) {
    Log::Warning("[AudioMixer] No mixer group named '{}'", group);
    return false;
  }
  SetVolumeDb(*found, decibels);
  return true;
}

float AudioMixer::VolumeDb(AudioGroup group) const { return decibels_[static_cast<std::size_t>(group)]; }

float AudioMixer::Gain(AudioGroup group) const { return DecibelsToGain(VolumeDb(group)); }

float AudioMixer::DecibelsToGain(float decibels) {
  // The formula alone would give 0.0001 at -80 dB, so the floor is cut to a true 0; -20 dB gives
  // 0.1.
  if (std::isnan(decibels) || decibels <= kSilentDb) return 0;
  return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
  if (std::isnan(gain) || gain <= 0) return kSilentDb;
  // A gain of 0.00001 works out at -100 dB and is raised to -80.
  return std::max(kSilentDb, 20.0f * std::log10(gain));
}

std::optional<AudioGroup> AudioMixer::FindGroup(std::string_view name) {
  for (AudioGroup group : kAudioGroups) {
    if (GroupName(group) == name) return group;
  }
  return std::nullopt;
}

std::string_view AudioMixer::GroupName(AudioGroup group) {
  switch (group) {
    case AudioGroup::Master:
      return "Master";
    case AudioGroup::Music:
      return "Music";
    case AudioGroup::Effects:
      return "Effects";
  }
  return "?";
}

}  // namespace engine
