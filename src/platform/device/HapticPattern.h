#pragma once

#include <vector>

#include "engine/core/Haptics.h"

namespace platform {

/// How a haptic preset feels on a rumble motor: a few short steps, each with a strength for the
/// low-frequency (heavy) and the high-frequency (light) motor between 0 and 1. A step with both at
/// zero is a pause. Every pattern is over within a quarter of a second.
struct HapticStep {
  float low = 0;
  float high = 0;
  float seconds = 0;
};

class HapticPattern {
 public:
  static const std::vector<HapticStep>& For(engine::HapticPreset preset);
};

}  // namespace platform
