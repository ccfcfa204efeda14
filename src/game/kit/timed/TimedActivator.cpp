/*
 * Runs two kinds of timed wait that end in `OnEnd`. The `activate` family goes through
 * `Countdown`, which holds `IsActive`, records the start and end times and raises `onStart` with
 * the duration, the signal the countdown displays listen to. `ActivateWithCoroutine` and
 * `ActivateByConfig` go through `GameTimeCountdown`, which touches none of that state and raises
 * just the two event lists.
 */
#include "game/kit/timed/TimedActivator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/kit/helpers/NumbersExtended.h"

namespace game {

namespace {
float Now(const engine::World& world) { return static_cast<float>(world.time.time); }
}  // namespace

void TimedActivator::activate(float time) {
  if (IsActive) return;
  countdown_ = Countdown(time);
}

engine::Task TimedActivator::Countdown(float time) {
  IsActive = true;
  // Both times are set before the start is raised, so a listener can already read `remainingTime`.
  StartTime = Now(world());
  EndTime = StartTime + time;
  onStart.Raise(time);
  OnStart.Invoke();
  co_await engine::RealMilliseconds(NumbersExtended::ToTime_ms(world(), time));
  // Cleared before `OnEnd`, so its listeners see the activator as idle.
  IsActive = false;
  OnEnd.Invoke();
}

// The parameter hides the inherited `config` that `ActivateByConfig` reads; a null offer starts
// nothing.
void TimedActivator::Activate(std::shared_ptr<ITimedOffer> config) {
  if (config) activate(config->CalculateCurrentDuration());
}

// The routine handle is not kept, so nothing in this class can stop the wait once started.
void TimedActivator::ActivateWithCoroutine(float Time) { static_cast<void>(GameTimeCountdown(Time)); }

void TimedActivator::ActivateByConfig() {
  if (!config) {
    engine::Log::Error("[TimedActivator] Timer {} activated with config but config is null ", name());
    return;
  }
  static_cast<void>(GameTimeCountdown(config->Duration));
}

engine::Routine TimedActivator::GameTimeCountdown(float time) {
  OnStart.Invoke();
  co_await engine::GameSeconds(time);
  OnEnd.Invoke();
}

float TimedActivator::remainingTime() const {
  // With `EndTime` 50 this gives 7.5 at 42.5 s and 0 at 60 s; before the first start `EndTime` is
  // 0 and so is the result.
  return std::max(0.0f, std::min(EndTime - Now(world()), EndTime));
}

void TimedActivator::Describe(engine::Schema<TimedActivator>& activator) {
  activator.Base<BaseController<TimerConfig>>()
      .Field("OnStart", &TimedActivator::OnStart)
      .Field("OnEnd", &TimedActivator::OnEnd)
      .Operation("activate", &TimedActivator::activate)
      .Operation("Activae", &TimedActivator::Activae)
      .Operation("Activate", &TimedActivator::Activate)
      .Operation("ActivateWithCoroutine", &TimedActivator::ActivateWithCoroutine)
      .Operation("ActivateByConfig", &TimedActivator::ActivateByConfig);
}

}  // namespace game
