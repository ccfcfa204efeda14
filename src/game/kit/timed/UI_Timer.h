#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Label.h"
#include "game/kit/timed/CancelableTimeActivator.h"
#include "game/kit/timed/CornerTimerSlot.h"
#include "game/kit/timed/ITimedOffer.h"
#include "game/kit/timed/TimedActivator.h"

namespace game {

class CornerTimersFeature;
class ISceneLeaveSignal;

/// A countdown shown in whole seconds, in a label and in a corner timer: started by a bound
/// activator or called directly (the timed events do). It runs at most one countdown; a stop
/// ends it, and leaving the shelter stops it and removes the corner timer it made. Unbound, it
/// stops by itself at zero; bound, the activator's end (or a wired `StopTimer`) stops it.
class UI_Timer : public engine::Component, public CornerTimerSlot {
 public:
  engine::Handle<engine::Label> text;
  std::string Format = "mm\\:ss";
  /// Kept as authored: the default text is never shown.
  std::string pauseText = "Paused";
  engine::EventList<> OnTimerEnd;
  engine::Handle<game::TimedActivator> timedActivator;
  engine::Handle<game::CancelableTimeActivator> cancelableTimeActivator;

  std::string timeText;
  float remainingTime = 0;
  bool isTimerRunning = false;
  bool isPaused = false;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void TimerToZero(float time);
  void TimerToZero(std::shared_ptr<ITimedOffer> config);
  void PauseTimer();
  void ResumeTimer();
  void StopTimer();
  float GetRemainingTime() const { return remainingTime; }

  static void Describe(engine::Schema<UI_Timer>& timer);

 private:
  bool IsBound() const { return timedActivator.Get() != nullptr || cancelableTimeActivator.Get() != nullptr; }
  void StartCountdown();
  void BeforeSceneLoaded();
  engine::Routine Countdown();

  CornerTimersFeature* cornerTimers_ = nullptr;
  ISceneLeaveSignal* sceneLeave_ = nullptr;
  engine::Routine countdown_;
  engine::Connection sceneLeaveConnection_;
  bool listening_ = false;
};

}  // namespace game
