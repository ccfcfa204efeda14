/*
 * Turns vibration requests into calls to the device's haptics interface while the switch allows
 * them. The Haptic_ methods end in PlayHaptic, except the repeated light one, which sets a flag
 * that Frame serves later. SetOn and SetOff change the switch, also when Load restores it, and
 * each raises an event list that HapticSwitch listens to. Instance finds the manager through a
 * handle kept in the world's statics.
 */
#include "game/kit/haptics/HapticManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/framework/save/ISaveFeature.h"

namespace game {
namespace {

struct HapticManagerStatics {
  engine::Handle<HapticManager> instance;
};

}  // namespace

HapticManager* HapticManager::Instance(engine::World& world) {
  return world.Statics<HapticManagerStatics>().instance.Get();
}

void HapticManager::OnCreated() {
  // This takes the saver's creation step: a load at creation is not made here.
  hapticsSupported = true;
  haveRequiremets = true;
  auto& statics = world().Statics<HapticManagerStatics>();
  // A living instance is never replaced; a manager created after the first is gone takes its
  // place.
  if (!statics.instance.IsAlive()) statics.instance = engine::Handle<HapticManager>(this);
}

void HapticManager::Frame(float) {
  double now = world().time.time;
  // The tick runs whether or not a buzz was asked for. With a step of 0.175 and a tick at 10.0,
  // asks at 10.05 and 10.1 give one buzz, on the first frame later than 10.175.
  if (now <= LastUsedTime + RepetetiveTimeStep) return;
  LastUsedTime = now;
  if (repetitive_Light) Haptic_Light();
  // Cleared even when PlayHaptic refused, so an ask whose tick comes while haptics are off is
  // dropped, not played later.
  repetitive_Light = false;
}

void HapticManager::PlayHaptic(engine::HapticPreset preset) {
  if (!HapticIsOn || !hapticsSupported || !haveRequiremets) return;
  auto index = static_cast<size_t>(preset);
  // Stops an enum value outside the preset table; a negative one becomes a huge size_t and fails
  // the same test.
  if (index >= engine::kHapticPresets.size()) {
    engine::Log::Warning("[HapticManager] No haptic preset {}", static_cast<int>(preset));
    return;
  }
  if (haptics_ != nullptr) haptics_->Play(preset);
}

void HapticManager::SetOn() {
  // Set before the list is raised, because HapticSwitch::Refresh reads the flag back from its
  // listener.
  HapticIsOn = true;
  HapticOn();
}

void HapticManager::SetOff() {
  HapticIsOn = false;
  HapticOff();
}

void HapticManager::SwitchOn_Off() {
  if (HapticIsOn) {
    SetOff();
  } else {
    SetOn();
  }
}

void HapticManager::Save() {
  if (_saveFeature != nullptr) _saveFeature->Save(HapticIsOn, Key, SaveFileVariant::FlopHouseSpecific);
}

void HapticManager::Load() {
  // The present value is the fallback: with no save service or no stored key it stands. The branch
  // below runs even if nothing changed, so listeners are told the state after each load.
  bool on = HapticIsOn;
  if (_saveFeature != nullptr && _saveFeature->IsKeyPresent(Key, SaveFileVariant::FlopHouseSpecific))
    on = _saveFeature->Load(Key, false, SaveFileVariant::FlopHouseSpecific);
  if (on) {
    SetOn();
  } else {
    SetOff();
  }
}

void HapticManager::Describe(engine::Schema<HapticManager>& manager) {
  manager.Base<Save_LoadBase>()
      .Field("HapticIsOn", &HapticManager::HapticIsOn)
      .Field("HapticOn", &HapticManager::HapticOn)
      .Field("HapticOff", &HapticManager::HapticOff)
      .Field("RepetetiveTimeStep", &HapticManager::RepetetiveTimeStep)
      .Operation("Haptic_Selection", &HapticManager::Haptic_Selection)
      .Operation("Haptic_Success", &HapticManager::Haptic_Success)
      .Operation("Haptic_Warning", &HapticManager::Haptic_Warning)
      .Operation("Haptic_Failure", &HapticManager::Haptic_Failure)
      .Operation("Haptic_Rigid", &HapticManager::Haptic_Rigid)
      .Operation("Haptic_Soft", &HapticManager::Haptic_Soft)
      .Operation("Haptic_Light", &HapticManager::Haptic_Light)
      .Operation("Haptic_Medium", &HapticManager::Haptic_Medium)
      .Operation("Haptic_Heavy", &HapticManager::Haptic_Heavy)
      .Operation("Haptic_repetitive_Light", &HapticManager::Haptic_repetitive_Light)
      .Operation("SetOn", &HapticManager::SetOn)
      .Operation("SetOff", &HapticManager::SetOff)
      .Operation("SwitchOn_Off", &HapticManager::SwitchOn_Off)
      .Operation("IsHapticOn", &HapticManager::IsHapticOn)
      .Operation("PlayHaptic", &HapticManager::PlayHaptic)
      .Service(&HapticManager::_saveFeature)
      .Service(&HapticManager::haptics_);
}

}  // namespace game
