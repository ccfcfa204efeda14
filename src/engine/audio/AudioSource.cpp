/*
 * Turns a component's settings into device calls, with `music` choosing between the music channel
 * and a one-shot voice. Without a device the calls do nothing.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::OnStart() {
  if (playOnStart) Play();
}

void AudioSource::OnDisabled() {
  if (music && device_ != nullptr) device_->StopMusic();
}

void AudioSource::Play() {
  if (device_ == nullptr || clip.empty()) return;
  SoundId sound = device_->Load(clip);
  if (music) {
    device_->PlayMusic(sound, volume);
  } else {
    // A second Play replaces the stored voice, so Stop reaches just the latest one.
    voice_ = device_->Play(sound, volume, pitch);
  }
}

void AudioSource::PlayOneShot(std::string sound) {
  if (device_ == nullptr || sound.empty()) return;
  // The voice is not kept, so a later Stop does not address this sound.
  device_->Play(device_->Load(sound), volume, pitch);
}

void AudioSource::Stop() {
  if (device_ == nullptr) return;
  if (music) {
    device_->StopMusic();
  } else {
    device_->Stop(voice_);
  }
}

// Lists the fields, the device service and the operations by name.
void AudioSource::Describe(Schema<AudioSource>& source) {
  source.Base<Component>()
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("music", &AudioSource::music)
      .Field("playOnStart", &AudioSource::playOnStart)
      .Service(&AudioSource::device_)
      .Operation("Play", &AudioSource::Play)
      .Operation("PlayOneShot", &AudioSource::PlayOneShot)
      .Operation("Stop", &AudioSource::Stop);
}

}  // namespace engine
