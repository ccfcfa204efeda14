/*
 * Maps each haptic preset to a fixed list of rumble steps. The lists are function-local statics,
 * built on the first call and kept until the program ends, so callers may hold on to the returned
 * reference.
 */
#include "platform/device/HapticPattern.h"

namespace platform {

const std::vector<HapticStep>& HapticPattern::For(engine::HapticPreset preset) {
  using engine::HapticPreset;
  // Each triple is low motor, high motor, seconds.
  static const std::vector<HapticStep> selection{{0.0f, 0.25f, 0.02f}};
  static const std::vector<HapticStep> success{{0.0f, 0.4f, 0.04f}, {0, 0, 0.06f}, {0.2f, 0.6f, 0.06f}};
  static const std::vector<HapticStep> warning{{0.3f, 0.5f, 0.06f}, {0, 0, 0.08f}, {0.3f, 0.5f, 0.06f}};
  // The longest pattern: four steps of 0.045 s and one of 0.05 s make 0.23 s, just inside the
  // quarter-second limit.
  static const std::vector<HapticStep> failure{
      {0.5f, 0.4f, 0.045f}, {0, 0, 0.045f}, {0.5f, 0.4f, 0.045f}, {0, 0, 0.045f}, {0.6f, 0.3f, 0.05f}};
  static const std::vector<HapticStep> light{{0.1f, 0.35f, 0.03f}};
  static const std::vector<HapticStep> medium{{0.35f, 0.5f, 0.045f}};
  static const std::vector<HapticStep> heavy{{0.8f, 0.5f, 0.07f}};
  static const std::vector<HapticStep> rigid{{0.2f, 0.9f, 0.025f}};
  static const std::vector<HapticStep> soft{{0.45f, 0.1f, 0.09f}};
  switch (preset) {
    case HapticPreset::Selection:
      return selection;
    case HapticPreset::Success:
      return success;
    case HapticPreset::Warning:
      return warning;
    case HapticPreset::Failure:
      return failure;
    case HapticPreset::LightImpact:
      return light;
    case HapticPreset::MediumImpact:
      return medium;
    case HapticPreset::HeavyImpact:
      return heavy;
    case HapticPreset::RigidImpact:
      return rigid;
    case HapticPreset::SoftImpact:
      return soft;
  }
  // A value outside the listed presets gets the short selection tick, so there is always a pattern
  // to return.
  return selection;
}

}  // namespace platform
