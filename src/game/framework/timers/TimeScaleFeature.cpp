/*
 * Changes game speed by writing the time scale and the fixed step together, both through Apply.
 * Without a world, changes are logged and dropped, and the speed reads as 1.
 */
#include "game/framework/timers/TimeScaleFeature.h"

#include "engine/scene/World.h"

namespace game {

void TimeScaleFeature::Apply(float scale, float fixedStep) {
  if (_world == nullptr) {
    engine::Log::Error("[TimeScaleFeature] No world to set the game speed of");
    return;
  }
  _world->time.timeScale = scale;
  _world->time.fixedDeltaTime = fixedStep;
}

float TimeScaleFeature::CurrentTimeScale() const { return _world != nullptr ? _world->time.timeScale : 1.0f; }

void TimeScaleFeature::ChangeTimeScale(float scale) {
  // Scale 0.5 shortens the step to 0.01, scale 2 keeps 0.02, and scale 0 keeps it too because the
  // product would be a zero step.
  bool keepStep = scale == 0.0f || scale > 1.0f;
  Apply(scale, keepStep ? DefaultFixedDeltaTime : DefaultFixedDeltaTime * scale);
}

void TimeScaleFeature::ResetTimeScale() { Apply(1.0f, DefaultFixedDeltaTime); }

void TimeScaleFeature::DoubleTimeScale() { ChangeTimeScale(CurrentTimeScale() * 2.0f); }

void TimeScaleFeature::DivideTimeScale() { ChangeTimeScale(CurrentTimeScale() * 0.5f); }

void TimeScaleFeature::Skip10m() {
  Apply(10.0f, DefaultFixedDeltaTime);
  static_cast<void>(SkipRoutine());
}

engine::Task TimeScaleFeature::SkipRoutine() {
  // Waits in real time; six seconds of game time would pass in 0.6 s at this speed.
  co_await engine::RealMilliseconds(6000);
  Apply(1.0f, DefaultFixedDeltaTime);
}

}  // namespace game
