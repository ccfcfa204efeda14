#pragma once

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a sound of the content ("coin", "pop") as an effect, or a looping track as music.
/// Silent, without complaint, when the device has no output.
class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  float pitch = 1;
  /// Music loops on the music channel; anything else is a one-shot effect.
  bool music = false;
  bool playOnStart = false;

  void OnStart() override;
  void OnDisabled() override;
  void Play();
  void PlayOneShot(std::string sound);
  void Stop();

  static void Describe(Schema<AudioSource>& source);

 private:
  IAudioDevice* device_ = nullptr;
  VoiceId voice_{};
};

}  // namespace engine
