#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/kit/timed/ITimedOffer.h"

namespace game {

/// A countdown in game time that can be cancelled, paused and resumed: the bonus timers of
/// rewarded videos. One countdown runs at a time; a start while running restarts it, and a
/// start while paused ends the pause. With `isStoppableOnlyByTime` a pause is refused while
/// more than `minTimeToStop` seconds are left. Times are game seconds since the run began.
class CancelableTimeActivator : public engine::Component {
 public:
  engine::EventList<> OnStart;
  engine::EventList<> OnEnd;
  engine::EventList<> OnPause;
  engine::EventList<> OnResume;
  /// The started duration; not raised by a resume.
  engine::Signal<float> onStart;
  bool isStoppableOnlyByTime = false;
  float minTimeToStop = 30;
  /// Kept with the scene: a resumed countdown runs exactly what was left.
  float minTimeToStart = 5;
  int DefaultDuration = 60;

  bool toCancel = false;
  bool isPaused = false;
  float StartTime = 0;
  float EndTime = 0;
  float pausedRemainingTime = 0;

  void ActivateWithCoroutine(float time);
  void ActivateWithCoroutine(int time) { ActivateWithCoroutine(static_cast<float>(time)); }
  void ActivateWithCoroutine(std::shared_ptr<ITimedOffer> config);
  void ActivateWithDefaultDuration() { ActivateWithCoroutine(DefaultDuration); }
  void SetDefaultDuration(int duration) { DefaultDuration = duration; }
  void Cancel();
  void PauseTimer();
  void ResumeTimer();

  /// Seconds to the end of the last start, at least 0 and at most `EndTime`.
  float remainingTime() const;
  bool IsRunning() const { return countdown_.IsRunning(); }

  static void Describe(engine::Schema<CancelableTimeActivator>& activator);

 private:
  engine::Routine Countdown(float time);

  engine::Routine countdown_;
};

}  // namespace game
