#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "game/framework/timers/ITimer.h"

namespace game {

class TimerFeature;

/// A countdown kept in the timer registry: counts the time it is ticked with while running,
/// reports the seconds left on every counted tick and stops itself when its time is up. Neither
/// starting nor stopping resets the time counted, so a finished timer started again stops on
/// its next tick.
class BasicTimer : public ITimer {
 public:
  BasicTimer(TimerFeature& timerFeature, std::string id, float duration);

  /// Ticked on real time (true) or on game time (false).
  bool IsUnscaledUpdate = false;

  engine::Signal<> OnStart;
  engine::Signal<> OnStop;
  /// Raised with the seconds left on every counted tick.
  engine::Signal<float> OnTick;

  const std::string& Id() const override { return id_; }
  float Duration() const override { return duration_; }
  float ElapsedTime() const override { return _elapsedTime; }
  float TimeRemaining() const override;
  bool IsRunning() const override { return isRunning_; }

  void Start() override;
  void Stop() override;
  void Tick(float deltaTime) override;

 protected:
  TimerFeature& _timerFeature;
  float _elapsedTime = 0;
  bool isRunning_ = false;

 private:
  std::string id_;
  float duration_;
};

/// A plain countdown that stops for good when it runs out.
class SimpleTimer : public BasicTimer {
 public:
  using BasicTimer::BasicTimer;
};

}  // namespace game
