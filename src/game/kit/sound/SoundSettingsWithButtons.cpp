/*
 * Drives two on/off sound switches through one shared set of channel steps. Music() and Effects()
 * bundle references to the matching members, so LoadChannel and Flip change the component's own
 * state through a const Channel. Load takes the "on" levels first and the saved switches second,
 * because Show sends those levels to the mixer.
 */
#include "game/kit/sound/SoundSettingsWithButtons.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/World.h"
#include "engine/ui/ImageView.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/sound/MixerReferenceLevels.h"

namespace game {

void SoundSettingsWithButtons::Load() {
  if (Mixer != nullptr) {
    // When no level is found, the previous "on" value stays in place.
    if (auto level = MixerReferenceLevels::Of(world(), *Mixer, MusicGroupName)) MUSIC_ON_VALUE = *level;
    if (auto level = MixerReferenceLevels::Of(world(), *Mixer, EffectsGroupName)) SFX_ON_VALUE = *level;
  }
  LoadChannel(Music());
  LoadChannel(Effects());
}

void SoundSettingsWithButtons::LoadChannel(const Channel& channel) {
  std::string key = Key + channel.suffix;
  // Without a saved entry nothing is touched: the switch, the mixer level and the image stay as
  // they are.
  if (_saveFeature == nullptr || !_saveFeature->IsKeyPresent(key, SaveFileVariant::General)) return;
  channel.enabled = _saveFeature->Load(key, true, SaveFileVariant::General);
  Show(channel);
}

// Brings mixer and image in line with the switch; either may be absent without stopping the other.
void SoundSettingsWithButtons::Show(const Channel& channel) {
  if (Mixer != nullptr)
    Mixer->SetVolumeDb(channel.group, channel.enabled ? channel.onValue : channel.offValue);
  if (engine::ImageView* image = channel.offImage.Get()) image->object().SetActive(!channel.enabled);
}

// The switch must change before Show and Save, since both read its new state.
void SoundSettingsWithButtons::Flip(const Channel& channel) {
  channel.enabled = !channel.enabled;
  Show(channel);
  Save();
}

void SoundSettingsWithButtons::ChangeMusic() { Flip(Music()); }
void SoundSettingsWithButtons::ChangeSFX() { Flip(Effects()); }

void SoundSettingsWithButtons::Save() {
  if (_saveFeature == nullptr) return;
  // These suffixes must match the ones in Music() and Effects(), or Load will not find the
  // entries. A Key of "sound" gives "sound_music" and "sound_effects".
  _saveFeature->Save(MUSIC_ENABLED, Key + "_music", SaveFileVariant::General);
  _saveFeature->Save(SFX_ENABLED, Key + "_effects", SaveFileVariant::General);
}

void SoundSettingsWithButtons::Describe(engine::Schema<SoundSettingsWithButtons>& settings) {
  settings.Base<Save_LoadBase>()
      .Field("MusicGroupName", &SoundSettingsWithButtons::MusicGroupName)
      .Field("EffectsGroupName", &SoundSettingsWithButtons::EffectsGroupName)
      .Field("MusicOffImage", &SoundSettingsWithButtons::MusicOffImage)
      .Field("EffectsOffImage", &SoundSettingsWithButtons::EffectsOffImage)
      .Field("MUSIC_OFF_VALUE", &SoundSettingsWithButtons::MUSIC_OFF_VALUE)
      .Field("SFX_OFF_VALUE", &SoundSettingsWithButtons::SFX_OFF_VALUE)
      .Operation("ChangeMusic", &SoundSettingsWithButtons::ChangeMusic)
      .Operation("ChangeSFX", &SoundSettingsWithButtons::ChangeSFX)
      .Service(&SoundSettingsWithButtons::Mixer)
      .Service(&SoundSettingsWithButtons::_saveFeature);
}

}  // namespace game
