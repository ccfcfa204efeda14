/*
 * Runs one countdown as a coroutine held in countdown_, with its start and end kept as game times.
 * Starting and resuming both go through Countdown, which sets those times, waits and raises the
 * end event. Pausing stores the seconds left and cancels the coroutine; resuming starts a new one
 * with that remainder.
 */
#include "game/kit/timed/CancelableTimeActivator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"

namespace game {

namespace {
float Now(const engine::World& world) { return static_cast<float>(world.time.time); }
}  // namespace

void CancelableTimeActivator::ActivateWithCoroutine(float time) {
  if (countdown_.IsRunning()) Cancel();
  // A start ends a pause: otherwise a later resume would run a second countdown.
  isPaused = false;
  countdown_ = Countdown(time);
  onStart.Raise(time);
}

void CancelableTimeActivator::ActivateWithCoroutine(std::shared_ptr<ITimedOffer> config) {
  // A null config starts nothing and leaves a running countdown alone.
  if (config) ActivateWithCoroutine(config->CalculateCurrentDuration());
}

engine::Routine CancelableTimeActivator::Countdown(float time) {
  StartTime = Now(world());
  EndTime = StartTime + time;
  OnStart.Invoke();
  co_await engine::GameSeconds(time);
  // Copied into a local before any end listener runs, as a listener may call Cancel or start
  // again.
  const bool cancelled = toCancel;
  // Forgotten before the end event, so a restart made by an end listener is kept.
  countdown_ = {};
  if (!cancelled) OnEnd.Invoke();
}

// The flag is set only while the routine is being stopped and is cleared again, so the next
// countdown does not begin as cancelled. OnEnd is not raised here.
void CancelableTimeActivator::Cancel() {
  toCancel = true;
  if (countdown_.IsRunning()) countdown_.Stop();
  countdown_ = {};
  toCancel = false;
}

void CancelableTimeActivator::PauseTimer() {
  if (isPaused) return;
  const float remaining = EndTime - Now(world());
  // With minTimeToStop at 30 and EndTime at 100, a pause at 60 is refused with 40 seconds left,
  // while one at 75 is accepted with 25.
  if (isStoppableOnlyByTime && remaining > minTimeToStop) return;
  pausedRemainingTime = remaining;
  Cancel();
  OnPause.Invoke();
  isPaused = true;
  engine::Log::Info("[CancelableTimeActivator] Timer paused with {} seconds remaining.",
                    engine::FloatToText(remaining));
}

void CancelableTimeActivator::ResumeTimer() {
  if (!isPaused) return;
  isPaused = false;
  OnResume.Invoke();
  // An OnResume listener may have started a countdown of its own; it is stopped so that only the
  // resumed one runs.
  if (countdown_.IsRunning()) Cancel();
  // The end time is worked out afresh: 25 seconds left, resumed at 200, ends at 225. Countdown
  // also raises OnStart again.
  countdown_ = Countdown(pausedRemainingTime);
  engine::Log::Info("[CancelableTimeActivator] Timer resumed with {} seconds remaining.",
                    engine::FloatToText(pausedRemainingTime));
}

float CancelableTimeActivator::remainingTime() const {
  // With EndTime at 100, the result is 25 at time 75 and 0 at time 130. Before any start EndTime
  // is 0, which gives 0.
  return std::max(0.0f, std::min(EndTime - Now(world()), EndTime));
}

void CancelableTimeActivator::Describe(engine::Schema<CancelableTimeActivator>& activator) {
  using Self = CancelableTimeActivator;
  activator.Base<engine::Component>()
      .Field("OnStart", &Self::OnStart)
      .Field("OnEnd", &Self::OnEnd)
      .Field("OnPause", &Self::OnPause)
      .Field("OnResume", &Self::OnResume)
      .Field("isStoppableOnlyByTime", &Self::isStoppableOnlyByTime)
      .Field("minTimeToStop", &Self::minTimeToStop)
      .Field("minTimeToStart", &Self::minTimeToStart)
      .Field("DefaultDuration", &Self::DefaultDuration)
      .Operation("ActivateWithCoroutine", static_cast<void (Self::*)(float)>(&Self::ActivateWithCoroutine))
      .Operation("ActivateWithCoroutine", static_cast<void (Self::*)(int)>(&Self::ActivateWithCoroutine))
      .Operation("ActivateWithCoroutine",
                 static_cast<void (Self::*)(std::shared_ptr<ITimedOffer>)>(&Self::ActivateWithCoroutine))
      .Operation("ActivateWithDefaultDuration", &Self::ActivateWithDefaultDuration)
      .Operation("SetDefaultDuration", &Self::SetDefaultDuration)
      .Operation("Cancel", &Self::Cancel)
      .Operation("PauseTimer", &Self::PauseTimer)
      .Operation("ResumeTimer", &Self::ResumeTimer);
}

}  // namespace game
