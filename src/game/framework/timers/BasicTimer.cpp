/*
 * Counts up the ticked time towards a fixed duration and signals start, ticks and stop.
 */
#include "game/framework/timers/BasicTimer.h"

#include <algorithm>

namespace game {

BasicTimer::BasicTimer(TimerFeature& timerFeature, std::string id, float duration)
    : _timerFeature(timerFeature), id_(std::move(id)), duration_(duration) {}

float BasicTimer::TimeRemaining() const { return std::max(duration_ - _elapsedTime, 0.0f); }

void BasicTimer::Start() {
  isRunning_ = true;
  OnStart.Raise();
}

void BasicTimer::Stop() {
  isRunning_ = false;
  OnStop.Raise();
}

void BasicTimer::Tick(float deltaTime) {
  if (!isRunning_) return;
  _elapsedTime += deltaTime;
  // Raised before the stop, so listeners hear 0 seconds left before OnStop: a 1 second timer
  // ticked by 0.6 reports 0.4, then 0.
  OnTick.Raise(TimeRemaining());
  if (_elapsedTime >= duration_) Stop();
}

}  // namespace game
