#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Haptics.h"
#include "platform/device/HapticPattern.h"

namespace platform {

/// Haptics through the rumble motors of the first game controller found. Without a controller,
/// or where rumble is not supported, requests are quietly dropped; a controller plugged in later
/// is picked up by the next request.
class SdlHaptics : public engine::IHaptics {
 public:
  SdlHaptics();
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Play(engine::HapticPreset preset) override;
  void Update(double realDeltaSeconds) override;

  bool HasController() const { return controller_ != nullptr; }

 private:
  bool FindController();
  void StartStep();

  bool ready_ = false;
  void* controller_ = nullptr;
  const std::vector<HapticStep>* pattern_ = nullptr;
  std::size_t step_ = 0;
  double stepLeft_ = 0;
};

}  // namespace platform
