#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/framework/save/Save_LoadBase.h"

namespace engine {
class AudioMixer;
class Slider;
}  // namespace engine

namespace game {

class ISaveFeature;

/// Music and sound effects as two volume sliders from 0.001 to 1: once loaded, a slider at x
/// sets its mixer group 20 × log10(x) dB from the level the group had at the run's first read
/// (full volume at 1, 60 dB down at 0.001); both values are kept in the general save file.
class SoundSettingsWithSliders : public Save_LoadBase {
 public:
  static constexpr float kMinimum = 0.001f;
  static constexpr float kMaximum = 1;

  engine::Handle<engine::Slider> Music;
  std::string MusicGroupName = "Music";
  engine::Handle<engine::Slider> Effects;
  std::string EffectsGroupName = "Effects";

  void Load() override;
  void Save() override;

  /// The level of a slider at `value` over a reference level, in decibels.
  static float LevelDb(float referenceDb, float value);

  static void Describe(engine::Schema<SoundSettingsWithSliders>& settings);

 private:
  void LoadChannel(engine::Slider* slider, const std::string& group, float reference, const std::string& key);
  void Apply(const std::string& group, float reference, float value);

  engine::AudioMixer* Mixer = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  float startMusic = 0;
  float startEffects = 0;
  bool listening_ = false;
};

}  // namespace game
