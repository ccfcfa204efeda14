#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/framework/save/Save_LoadBase.h"

namespace engine {
class AudioMixer;
class ImageView;
}  // namespace engine

namespace game {

class ISaveFeature;

/// Music and sound effects as two on/off buttons: each switches its mixer group between the
/// level it had at the run's first read and `..._OFF_VALUE`, shows its "off" image while off,
/// and keeps both switches in the general save file.
class SoundSettingsWithButtons : public Save_LoadBase {
 public:
  std::string MusicGroupName = "Music";
  std::string EffectsGroupName = "Effects";
  engine::Handle<engine::ImageView> MusicOffImage;
  engine::Handle<engine::ImageView> EffectsOffImage;
  bool MUSIC_ENABLED = true;
  bool SFX_ENABLED = true;
  float MUSIC_ON_VALUE = 0;
  float SFX_ON_VALUE = 0;
  float MUSIC_OFF_VALUE = -60;
  float SFX_OFF_VALUE = -60;

  void ChangeMusic();
  void ChangeSFX();
  void Load() override;
  void Save() override;

  static void Describe(engine::Schema<SoundSettingsWithButtons>& settings);

 private:
  struct Channel {
    const std::string& group;
    const std::string suffix;
    bool& enabled;
    float& onValue;
    float offValue;
    engine::Handle<engine::ImageView>& offImage;
  };
  Channel Music() {
    return {MusicGroupName, "_music", MUSIC_ENABLED, MUSIC_ON_VALUE, MUSIC_OFF_VALUE, MusicOffImage};
  }
  Channel Effects() {
    return {EffectsGroupName, "_effects", SFX_ENABLED, SFX_ON_VALUE, SFX_OFF_VALUE, EffectsOffImage};
  }
  void LoadChannel(const Channel& channel);
  void Show(const Channel& channel);
  void Flip(const Channel& channel);

  engine::AudioMixer* Mixer = nullptr;
  ISaveFeature* _saveFeature = nullptr;
};

}  // namespace game
