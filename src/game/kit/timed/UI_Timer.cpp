/*
 * Counts down in steps of one game second inside a single routine, writing each step to the label
 * and the corner timer. `TimerToZero` sets the time and the flags, then `StartCountdown` replaces
 * the routine; `PauseTimer` stops it but keeps `remainingTime`, and `ResumeTimer` starts a new one
 * from there. `StopTimer` is the common end: it writes zero, raises `OnTimerEnd` and puts the
 * corner timer away. `isPaused` blocks that end, so the scene-leave handler has to deal with a
 * paused display itself.
 */
#include "game/kit/timed/UI_Timer.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/framework/save/ISceneLeaveSignal.h"
#include "game/framework/timers/CornerTimersFeature.h"
#include "game/kit/timed/CancelableTimeActivator.h"
#include "game/kit/timed/CountdownText.h"
#include "game/kit/timed/TimedActivator.h"

namespace game {

void UI_Timer::OnCreated() {
  engine::Handle<engine::Thing> self(this);
  if (game::TimedActivator* timed = timedActivator.Get()) {
    // Only the start of this activator is subscribed; its end has to be wired to `StopTimer` in
    // content, while the cancellable one below is bound for pause, resume and end too.
    timed->onStart.AddOwned(self, [this](float time) { TimerToZero(time); });
  }
  if (game::CancelableTimeActivator* cancelable = cancelableTimeActivator.Get()) {
    cancelable->onStart.AddOwned(self, [this](float time) { TimerToZero(time); });
    cancelable->OnPause.AddListener(self, [this] { PauseTimer(); });
    cancelable->OnResume.AddListener(self, [this] { ResumeTimer(); });
    cancelable->OnEnd.AddListener(self, [this] { StopTimer(); });
  }
}

void UI_Timer::OnEnabled() {
  if (sceneLeave_ == nullptr || listening_) return;
  sceneLeaveConnection_ = sceneLeave_->BeforeSceneLoadedSignal().AddOwned(engine::Handle<engine::Thing>(this),
                                                                          [this] { BeforeSceneLoaded(); });
  listening_ = true;
}

void UI_Timer::OnDisabled() {
  if (!listening_) return;
  if (sceneLeave_ != nullptr) sceneLeave_->BeforeSceneLoadedSignal().Remove(sceneLeaveConnection_);
  listening_ = false;
}

void UI_Timer::TimerToZero(float time) {
  // Made before the countdown starts, because `Countdown` shows the corner timer as its first act.
  Spawn(cornerTimers_, name());
  remainingTime = time;
  // A start ends a pause, or the countdown would stop at its first step.
  isPaused = false;
  isTimerRunning = true;
  StartCountdown();
}

void UI_Timer::TimerToZero(std::shared_ptr<ITimedOffer> config) {
  // Takes the offer's base length, not its current duration; a null offer leaves the display as it
  // was.
  if (config) TimerToZero(config->BaseTimerDuration());
}

void UI_Timer::StartCountdown() {
  // The old routine must stop first, or two of them would take seconds off the same
  // `remainingTime`.
  countdown_.Stop();
  countdown_ = Countdown();
}

engine::Routine UI_Timer::Countdown() {
  engine::Log::Info("[UI_Timer] TimerCoroutine for {} started", name());
  if (UI_CornerTimer* corner = CornerTimerSlot::Get()) corner->StartTimerDisplay();
  while (true) {
    if (remainingTime <= 0 || isPaused) {
      engine::Log::Info("[UI_Timer] TimerCoroutine for {} stopped", name());
      // A bound display keeps its last text and stays marked as running until `StopTimer` is
      // called. After a pause the call returns at once.
      if (!IsBound()) StopTimer();
      co_return;
    }
    timeText = CountdownText(remainingTime, Format);
    if (engine::Label* label = text.Get()) label->SetText(timeText);
    if (UI_CornerTimer* corner = CornerTimerSlot::Get()) corner->UpdateTimerUI(timeText);
    // Taken off before the wait, so during it `remainingTime` is one second below the time shown.
    // A start with 2.5 s shows 00:02, 00:01 and 00:00, then ends at -0.5 after three waits.
    remainingTime -= 1;
    co_await engine::GameSeconds(1);
  }
}

void UI_Timer::PauseTimer() {
  isTimerRunning = false;
  isPaused = true;
  engine::Log::Info("[UI_Timer] Timer paused with {} seconds remaining.", engine::FloatToText(remainingTime));
  countdown_.Stop();
  UI_CornerTimer* corner = CornerTimerSlot::Get();
  // With an empty or default text the card keeps the last time; the label keeps it in either case.
  if (corner != nullptr && !pauseText.empty() && pauseText != "Paused") corner->UpdateTimerUI(pauseText);
}

void UI_Timer::ResumeTimer() {
  // Without a pause there is nothing to resume, and a second routine is not started for a running
  // countdown.
  if (isTimerRunning || !isPaused) return;
  isTimerRunning = true;
  isPaused = false;
  engine::Log::Info("[UI_Timer] Timer resumed with {} seconds remaining.",
                    engine::FloatToText(remainingTime));
  StartCountdown();
}

// Does not ask whether a countdown is running, so a call on an idle display raises `OnTimerEnd` as
// well.
void UI_Timer::StopTimer() {
  if (isPaused) return;
  // The stop ends the countdown too, or it would go on writing and end a second time.
  countdown_.Stop();
  const std::string zero = CountdownText(0, Format);
  if (engine::Label* label = text.Get()) label->SetText(zero);
  isTimerRunning = false;
  OnTimerEnd.Invoke();
  // A made card is destroyed without its finish event; one set in the scene is zeroed and told to
  // finish, ready for the next start.
  if (isTimerSpawned) {
    DestroySpawned();
  } else if (UI_CornerTimer* corner = CornerTimerSlot::Get()) {
    corner->UpdateTimerUI(zero);
    corner->StopTimerDisplay();
  }
}

void UI_Timer::BeforeSceneLoaded() {
  // A pause clears `isTimerRunning`, so a paused display gets past this line only when it has a
  // card of its own making.
  if (!isTimerRunning && !isTimerSpawned) return;
  StopTimer();
  // A paused display ignores the stop, but its card lives in the run-long panel.
  if (isPaused) {
    countdown_.Stop();
    DestroySpawned();
  }
}

void UI_Timer::Describe(engine::Schema<UI_Timer>& timer) {
  using Self = UI_Timer;
  // `TimerToZero` is entered twice under one name, for seconds and for an offer; the casts choose
  // the overload.
  timer.Base<engine::Component>()
      .Field("text", &Self::text)
      .Field("Format", &Self::Format)
      .Field("CornerTimer", &Self::CornerTimer)
      .Field("cornerTimerName", &Self::cornerTimerName)
      .Field("pauseText", &Self::pauseText)
      .Field("OnTimerEnd", &Self::OnTimerEnd)
      .Field("TimedActivator", &Self::timedActivator)
      .Field("CancelableTimeActivator", &Self::cancelableTimeActivator)
      .Operation("TimerToZero", static_cast<void (Self::*)(float)>(&Self::TimerToZero))
      .Operation("TimerToZero", static_cast<void (Self::*)(std::shared_ptr<ITimedOffer>)>(&Self::TimerToZero))
      .Operation("PauseTimer", &Self::PauseTimer)
      .Operation("ResumeTimer", &Self::ResumeTimer)
      .Operation("StopTimer", &Self::StopTimer)
      .Operation("GetRemainingTime", &Self::GetRemainingTime)
      .Service(&Self::cornerTimers_)
      .Service(&Self::sceneLeave_);
}

}  // namespace game
