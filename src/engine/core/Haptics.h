#pragma once

#include <array>
#include <string_view>

namespace engine {

/// The kinds of touch feedback the game asks for; each device renders them as it can.
enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

inline constexpr std::array<HapticPreset, 9> kHapticPresets = {
    HapticPreset::Selection,   HapticPreset::Success,     HapticPreset::Warning,
    HapticPreset::Failure,     HapticPreset::LightImpact, HapticPreset::MediumImpact,
    HapticPreset::HeavyImpact, HapticPreset::RigidImpact, HapticPreset::SoftImpact,
};

/// Plays touch feedback. A device without a way to do it ignores the request; whether the player
/// wants feedback at all is decided by the game before it calls.
class IHaptics {
 public:
  virtual ~IHaptics() = default;

  virtual void Play(HapticPreset preset) = 0;
  /// Advances a pattern that is still playing; called every frame with real time.
  virtual void Update(double realDeltaSeconds) = 0;
};

}  // namespace engine
