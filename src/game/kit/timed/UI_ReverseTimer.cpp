/*
 * Counts `currentTime` down by the frame time and writes it to the label and the corner timer. A
 * bound activator starts it through `SetTime` and ends it through `EndTimer`; content can call the
 * same methods. `isTimerRunning` decides whether `Frame` counts, while `startTimeInSeconds` keeps
 * the duration for the next restart. `SetTime` is the one start that also asks the panel for a
 * corner timer.
 */
#include "game/kit/timed/UI_ReverseTimer.h"

#include "game/framework/save/ISceneLeaveSignal.h"
#include "game/framework/timers/CornerTimersFeature.h"
#include "game/kit/timed/CancelableTimeActivator.h"
#include "game/kit/timed/CountdownText.h"
#include "game/kit/timed/TimedActivator.h"

namespace game {

void UI_ReverseTimer::OnCreated() {
  // The lambdas capture a bare `this`, so each subscription is given this handle as its owner.
  engine::Handle<engine::Thing> self(this);
  if (game::TimedActivator* timed = timedActivator.Get()) {
    timed->onStart.AddOwned(self, [this](float time) { SetTime(time); });
    timed->OnEnd.AddListener(self, [this] { EndTimer(); });
  }
  if (game::CancelableTimeActivator* cancelable = cancelableTimeActivator.Get()) {
    cancelable->onStart.AddOwned(self, [this](float time) { SetTime(time); });
    cancelable->OnEnd.AddListener(self, [this] { EndTimer(); });
  }
}

void UI_ReverseTimer::OnEnabled() {
  // `listening_` keeps a repeated enable from subscribing twice.
  if (sceneLeave_ == nullptr || listening_) return;
  sceneLeaveConnection_ =
      sceneLeave_->BeforeSceneLoadedSignal().AddOwned(engine::Handle<engine::Thing>(this), [this] {
        // Nothing runs and no card was made, so there is nothing to tidy up; otherwise
        // `currentTime` is left as it is.
        if (!isTimerRunning && !isTimerSpawned) return;
        isTimerRunning = false;
        DestroySpawned();
      });
  listening_ = true;
}

void UI_ReverseTimer::OnDisabled() {
  if (!listening_) return;
  if (sceneLeave_ != nullptr) sceneLeave_->BeforeSceneLoadedSignal().Remove(sceneLeaveConnection_);
  listening_ = false;
}

void UI_ReverseTimer::Frame(float dt) {
  if (!isTimerRunning) return;
  currentTime -= dt;
  if (currentTime <= 0) {
    isTimerRunning = false;
    // `CountdownText` drops the sign, so after a long frame -1.2 would read 00:01; clamping makes
    // the last text 00:00.
    currentTime = 0;
    // The made card goes before the refresh, so the final zero reaches the label and a corner
    // timer set in the scene.
    DestroySpawned();
  }
  Refresh();
}

void UI_ReverseTimer::SetTime(float timeInSeconds) {
  // Overwrites the authored duration, so a later `RestartTimer` repeats this one.
  startTimeInSeconds = timeInSeconds;
  Spawn(cornerTimers_, name());
  RestartTimer();
}

// Only stores the duration; a running countdown keeps its time until the next restart.
void UI_ReverseTimer::SetTimerDuration(std::shared_ptr<ITimedOffer> config) {
  if (config) startTimeInSeconds = config->CalculateCurrentDuration();
}

void UI_ReverseTimer::RestartTimer() {
  isTimerRunning = true;
  currentTime = startTimeInSeconds;
  // The card is shown first, then `Refresh` fills it at once rather than on the next frame.
  if (UI_CornerTimer* corner = CornerTimerSlot::Get()) corner->StartTimerDisplay();
  Refresh();
}

void UI_ReverseTimer::RestartTimer(std::shared_ptr<ITimedOffer> config) {
  // A null offer still restarts, with the duration stored before.
  if (config) startTimeInSeconds = config->CalculateCurrentDuration();
  RestartTimer();
}

void UI_ReverseTimer::EndTimer() {
  isTimerRunning = false;
  currentTime = 0;
  DestroySpawned();
}

// Differs from `EndTimer` in keeping `currentTime`, which is what `ResumeTimer` continues from.
void UI_ReverseTimer::StopTimer() {
  isTimerRunning = false;
  DestroySpawned();
}

void UI_ReverseTimer::ResumeTimer() {
  // After `EndTimer` or a finished run the time is 0, so a resume has no effect.
  if (currentTime > 0) isTimerRunning = true;
}

void UI_ReverseTimer::Refresh() {
  const std::string shown = CountdownText(currentTime, timeFormat);
  if (UI_CornerTimer* corner = CornerTimerSlot::Get()) corner->UpdateTimerUI(shown);
  if (engine::Label* label = timerText.Get()) label->SetText(shown);
}

void UI_ReverseTimer::Describe(engine::Schema<UI_ReverseTimer>& timer) {
  using Self = UI_ReverseTimer;
  using OfferCall = void (Self::*)(std::shared_ptr<ITimedOffer>);
  // The two `RestartTimer` overloads share one name, and the casts pick which function each entry
  // means.
  timer.Base<engine::Component>()
      .Field("startTimeInSeconds", &Self::startTimeInSeconds)
      .Field("timerText", &Self::timerText)
      .Field("timeFormat", &Self::timeFormat)
      .Field("CornerTimer", &Self::CornerTimer)
      .Field("cornerTimerName", &Self::cornerTimerName)
      .Field("TimedActivator", &Self::timedActivator)
      .Field("CancelableTimeActivator", &Self::cancelableTimeActivator)
      .Operation("SetTime", &Self::SetTime)
      .Operation("SetTimerDuration", &Self::SetTimerDuration)
      .Operation("RestartTimer", static_cast<void (Self::*)()>(&Self::RestartTimer))
      .Operation("RestartTimer", static_cast<OfferCall>(&Self::RestartTimer))
      .Operation("EndTimer", &Self::EndTimer)
      .Operation("StopTimer", &Self::StopTimer)
      .Operation("ResumeTimer", &Self::ResumeTimer)
      .Service(&Self::cornerTimers_)
      .Service(&Self::sceneLeave_);
}

}  // namespace game
