#pragma once

#include <vector>

#include "engine/core/Haptics.h"

namespace support {

/// Haptics that only remember what was asked of them, in order.
class FakeHaptics : public engine::IHaptics {
 public:
  void Play(engine::HapticPreset preset) override { played_.push_back(preset); }
  void Update(double) override {}

  const std::vector<engine::HapticPreset>& Played() const { return played_; }

 private:
  std::vector<engine::HapticPreset> played_;
};

}  // namespace support
