#pragma once

#include "engine/async/Task.h"
#include "engine/scene/World.h"
#include "game/framework/core/BaseFeature.h"

namespace game {

/// Sets the game speed: the world's time scale, with the fixed physics step shortened for slow
/// motion so that slowed physics stays smooth. Ads and the idle guard stop and restart game
/// time through it; the developer tools speed it up and slow it down. Pauses are not counted:
/// whoever resumes sets the speed back to 1.
class TimeScaleFeature : public BaseFeature<> {
 public:
  static constexpr float DefaultFixedDeltaTime = 0.02f;

  engine::World* _world = nullptr;

  static void Describe(engine::Schema<TimeScaleFeature>& feature) {
    feature.Base<BaseFeature<>>().Service(&TimeScaleFeature::_world);
  }

  void ChangeTimeScale(float scale);
  void ResetTimeScale();
  void DoubleTimeScale();
  void DivideTimeScale();
  /// Ten times the speed for 6 s of real time (a minute of game time passes), then speed 1,
  /// whatever the speed was set to meanwhile.
  void Skip10m();

  float CurrentTimeScale() const;

 private:
  engine::Task SkipRoutine();
  void Apply(float scale, float fixedStep);
};

}  // namespace game
