#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "engine/scene/EventList.h"
#include "game/framework/core/BaseController.h"
#include "game/kit/timed/ITimedOffer.h"
#include "game/kit/timed/TimerConfig.h"

namespace game {

/// Fires `OnEnd` a given number of seconds after it is started. `activate` waits in real
/// time (shortened when the game runs faster, so it ends also at time scale 0) and ignores
/// new starts while it runs; the routine forms wait in game time, keep no state and may
/// overlap. Times are game seconds since the run began.
class TimedActivator : public BaseController<TimerConfig> {
 public:
  bool IsActive = false;
  engine::EventList<> OnStart;
  /// The started duration.
  engine::Signal<float> onStart;
  engine::EventList<> OnEnd;
  float StartTime = 0;
  float EndTime = 0;

  void activate(float time);
  void Activae(float Time) { activate(Time); }
  void Activate(std::shared_ptr<ITimedOffer> config);
  void ActivateWithCoroutine(float Time);
  void ActivateByConfig();
  /// Seconds to the end, at least 0 and at most `EndTime`.
  float remainingTime() const;

  static void Describe(engine::Schema<TimedActivator>& activator);

 private:
  engine::Task Countdown(float time);
  engine::Routine GameTimeCountdown(float time);

  engine::Task countdown_;
};

}  // namespace game
