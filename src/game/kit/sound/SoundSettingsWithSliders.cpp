/*
 * Turns slider positions into mixer levels and keeps the positions in the save file. Load sets the
 * slider ranges, reads the reference levels, attaches the listeners and only then restores the
 * saved values, so each restored value meets a finished setup. From then on a slider change goes
 * through its listener to Apply, while Save reads the positions straight from the sliders.
 */
#include "game/kit/sound/SoundSettingsWithSliders.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/sound/MixerReferenceLevels.h"

namespace game {

// The value must be above 0, because log10(0) is minus infinity. With a reference of 0 dB, 1 gives
// 0 dB, 0.1 gives -20 dB and 0.001 gives -60 dB.
float SoundSettingsWithSliders::LevelDb(float referenceDb, float value) {
  return referenceDb + 20.0f * std::log10(value);
}

void SoundSettingsWithSliders::Apply(const std::string& group, float reference, float value) {
  if (Mixer != nullptr) Mixer->SetVolumeDb(group, LevelDb(reference, value));
}

void SoundSettingsWithSliders::Load() {
  for (engine::Slider* slider : {Music.Get(), Effects.Get()}) {
    if (slider != nullptr) slider->SetRange(kMinimum, kMaximum);
  }
  if (Mixer != nullptr) {
    if (auto level = MixerReferenceLevels::Of(world(), *Mixer, MusicGroupName)) startMusic = *level;
    if (auto level = MixerReferenceLevels::Of(world(), *Mixer, EffectsGroupName)) startEffects = *level;
  }
  // A second load must not add a second pair of listeners.
  if (!listening_) {
    listening_ = true;
    engine::Handle<engine::Thing> owner(this);
    if (engine::Slider* music = Music.Get()) {
      // The lambda reads startMusic through this at each change, so a level refreshed by a later
      // Load is used without attaching again.
      music->onValueChanged.AddListener(owner, [this](float x) { Apply(MusicGroupName, startMusic, x); });
    }
    if (engine::Slider* effects = Effects.Get()) {
      effects->onValueChanged.AddListener(owner,
                                          [this](float x) { Apply(EffectsGroupName, startEffects, x); });
    }
  }
  LoadChannel(Music.Get(), MusicGroupName, startMusic, Key + "_music");
  LoadChannel(Effects.Get(), EffectsGroupName, startEffects, Key + "_effects");
}

void SoundSettingsWithSliders::LoadChannel(engine::Slider* slider, const std::string& group, float reference,
                                           const std::string& key) {
  if (_saveFeature != nullptr && _saveFeature->IsKeyPresent(key, SaveFileVariant::General)) {
    float value = _saveFeature->Load(key, 1.0f, SaveFileVariant::General);
    if (slider != nullptr) {
      slider->SetValue(value);
      // Read back so that the mixer gets the value the slider really holds, not the raw saved one.
      value = slider->value();
    } else {
      // std::clamp would let a NaN through, so it becomes full volume; a saved 0 becomes 0.001 and
      // a saved 1.5 becomes 1.
      value = std::isnan(value) ? kMaximum : std::clamp(value, kMinimum, kMaximum);
    }
    // Called directly as well as from the listener, so the level is set even when there is no
    // slider to report a change.
    Apply(group, reference, value);
  } else if (slider != nullptr) {
    slider->SetValue(kMaximum);
  }
}

void SoundSettingsWithSliders::Save() {
  if (_saveFeature == nullptr) return;
  // A missing slider leaves its saved entry unchanged.
  if (engine::Slider* music = Music.Get())
    _saveFeature->Save(music->value(), Key + "_music", SaveFileVariant::General);
  if (engine::Slider* effects = Effects.Get())
    _saveFeature->Save(effects->value(), Key + "_effects", SaveFileVariant::General);
}

void SoundSettingsWithSliders::Describe(engine::Schema<SoundSettingsWithSliders>& settings) {
  settings.Base<Save_LoadBase>()
      .Field("Music", &SoundSettingsWithSliders::Music)
      .Field("MusicGroupName", &SoundSettingsWithSliders::MusicGroupName)
      .Field("Effects", &SoundSettingsWithSliders::Effects)
      .Field("EffectsGroupName", &SoundSettingsWithSliders::EffectsGroupName)
      .Service(&SoundSettingsWithSliders::Mixer)
      .Service(&SoundSettingsWithSliders::_saveFeature);
}

}  // namespace game
