#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Haptics.h"
#include "engine/scene/EventList.h"
#include "game/framework/save/Save_LoadBase.h"

namespace engine {
class World;
}

namespace game {

class ISaveFeature;

/// The run's one source of vibrations: plays the device's presets while the player has haptics
/// switched on, lets a repeated light buzz through at most once per `RepetetiveTimeStep` of game
/// time, and keeps the switch in the shelter's file through the saver mechanics. Made once at
/// start-up from a template; a second one leaves the first as the run's instance.
class HapticManager : public Save_LoadBase {
 public:
  bool HapticIsOn = true;
  engine::EventList<> HapticOn;
  engine::EventList<> HapticOff;
  float RepetetiveTimeStep = 0.175f;
  bool hapticsSupported = false;
  bool haveRequiremets = false;
  bool repetitive_Light = false;
  /// Game time of the last throttle tick.
  double LastUsedTime = 0;

  /// The first manager made in this world, or nullptr once it is gone.
  static HapticManager* Instance(engine::World& world);

  virtual void Haptic_Selection() { PlayHaptic(engine::HapticPreset::Selection); }
  virtual void Haptic_Success() { PlayHaptic(engine::HapticPreset::Success); }
  virtual void Haptic_Warning() { PlayHaptic(engine::HapticPreset::Warning); }
  virtual void Haptic_Failure() { PlayHaptic(engine::HapticPreset::Failure); }
  virtual void Haptic_Rigid() { PlayHaptic(engine::HapticPreset::RigidImpact); }
  virtual void Haptic_Soft() { PlayHaptic(engine::HapticPreset::SoftImpact); }
  virtual void Haptic_Light() { PlayHaptic(engine::HapticPreset::LightImpact); }
  virtual void Haptic_Medium() { PlayHaptic(engine::HapticPreset::MediumImpact); }
  virtual void Haptic_Heavy() { PlayHaptic(engine::HapticPreset::HeavyImpact); }
  /// Asks for a light buzz at the next throttle tick; any number of asks make one buzz.
  void Haptic_repetitive_Light() { repetitive_Light = true; }

  void SetOn();
  void SetOff();
  void SwitchOn_Off();
  bool IsHapticOn() const { return HapticIsOn; }
  void PlayHaptic(engine::HapticPreset preset);

  void Load() override;
  void Save() override;

  void OnCreated() override;
  void Frame(float dt);

  static void Describe(engine::Schema<HapticManager>& manager);

 private:
  ISaveFeature* _saveFeature = nullptr;
  engine::IHaptics* haptics_ = nullptr;
};

}  // namespace game
