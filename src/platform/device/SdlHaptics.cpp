/*
 * Plays rumble patterns on a game controller one step at a time. Play() finds a controller, points
 * at the preset's pattern and starts its first step, replacing a pattern still running. Update()
 * must then be called with the elapsed time to reach the later steps.
 */
#include "platform/device/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace platform {
namespace {

SDL_GameController* Controller(void* handle) { return static_cast<SDL_GameController*>(handle); }

Uint16 MotorStrength(float strength) {
  // std::clamp lets NaN through, and converting NaN to an integer is undefined. Otherwise 0.5
  // gives 32767, and 1 or more gives 65535.
  if (std::isnan(strength)) return 0;
  return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
}

}  // namespace

SdlHaptics::SdlHaptics() {
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!ready_)
    engine::Log::Warning("[SdlHaptics] No controller support, haptics are off: {}", SDL_GetError());
}

SdlHaptics::~SdlHaptics() {
  // The controller has to be closed while its subsystem is still up.
  if (controller_) SDL_GameControllerClose(Controller(controller_));
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlHaptics::FindController() {
  if (controller_ && SDL_GameControllerGetAttached(Controller(controller_))) return true;
  // The handle stays open after the controller is unplugged, so it is released here before another
  // is looked for.
  if (controller_) {
    SDL_GameControllerClose(Controller(controller_));
    controller_ = nullptr;
  }
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (!SDL_IsGameController(index)) continue;
    controller_ = SDL_GameControllerOpen(index);
    if (controller_) return true;
  }
  return false;
}

void SdlHaptics::Play(engine::HapticPreset preset) {
  if (!ready_ || !FindController()) return;
  pattern_ = &HapticPattern::For(preset);
  step_ = 0;
  StartStep();
}

void SdlHaptics::StartStep() {
  const HapticStep& step = (*pattern_)[step_];
  stepLeft_ = step.seconds;
  auto milliseconds = static_cast<Uint32>(std::lround(step.seconds * 1000.0f));
  SDL_GameControllerRumble(Controller(controller_), MotorStrength(step.low), MotorStrength(step.high),
                           milliseconds);
}

void SdlHaptics::Update(double realDeltaSeconds) {
  if (!pattern_ || !controller_) return;
  stepLeft_ -= realDeltaSeconds;
  while (stepLeft_ <= 0) {
    if (++step_ >= pattern_->size()) {
      pattern_ = nullptr;
      return;
    }
    // The overshoot is taken off the next step, so late frames do not stretch the pattern: with
    // 0.01 s left and a frame of 0.03 s, a next step of 0.05 s has 0.03 s to go.
    double carried = stepLeft_;
    StartStep();
    stepLeft_ += carried;
  }
}

}  // namespace platform
