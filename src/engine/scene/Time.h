#pragma once

#include <cstdint>

namespace engine {

/// The world's clocks for the current frame. Game time is scaled by `timeScale` and counts
/// from the start of the run (scene loads do not reset it); unscaled time is real time.
struct Time {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  /// The longest frame the game advances by; a longer stall is cut to this.
  float maximumDeltaTime = 1.0f / 3.0f;
  double time = 0;
  double unscaledTime = 0;
  int64_t frameCount = 0;
  int targetFrameRate = 60;
  /// True inside a physics step, where `deltaTime` reads as the step's length.
  bool inPhysicsStep = false;
};

}  // namespace engine
