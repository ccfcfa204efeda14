/*
 * Carries the remaining time of an activator over a save and a load. `Save` asks the activator
 * what is left and writes it under `Key`; `Load` reads the number back and starts the activator
 * again with it, which also raises the activator's start events. A missing save feature or
 * activator makes both do nothing.
 */
#include "game/kit/timed/TimerSavers.h"

#include <algorithm>

#include "game/framework/save/ISaveFeature.h"
#include "game/kit/timed/CancelableTimeActivator.h"
#include "game/kit/timed/TimedActivator.h"

namespace game {

namespace {
// Shared by `Load` and `Save` of both savers: they have to name the same file, or a saved time
// would not be found.
constexpr auto kShelterFile = SaveFileVariant::FlopHouseSpecific;
}

// The assigned activator wins; the one on the same object is looked up on each call, so it need
// not exist before then.
TimedActivator* TimerSaver::Timer() const {
  if (TimedActivator* set = timer.Get()) return set;
  return object().GetComponent<TimedActivator>();
}

void TimerSaver::Load() {
  if (saveFeature_ == nullptr) return;
  float remaining = saveFeature_->Load(Key, 0.0f, kShelterFile);
  TimedActivator* activator = Timer();
  // Goes through `activate`, so a countdown that is already active keeps running and the loaded
  // time is ignored.
  if (remaining > 0 && activator != nullptr) activator->Activae(remaining);
}

void TimerSaver::Save() {
  TimedActivator* activator = Timer();
  // Waits started by the routine forms do not set `EndTime`, so they do not count here.
  if (saveFeature_ != nullptr && activator != nullptr)
    saveFeature_->Save(activator->remainingTime(), Key, kShelterFile);
}

void TimerSaver::Describe(engine::Schema<TimerSaver>& saver) {
  saver.Base<Save_LoadBase>().Field("timer", &TimerSaver::timer).Service(&TimerSaver::saveFeature_);
}

CancelableTimeActivator* CancelableTimerSaver::Timer() const {
  if (CancelableTimeActivator* set = timer.Get()) return set;
  return object().GetComponent<CancelableTimeActivator>();
}

void CancelableTimerSaver::Load() {
  if (saveFeature_ == nullptr) return;
  float remaining = saveFeature_->Load(Key, 0.0f, kShelterFile);
  CancelableTimeActivator* activator = Timer();
  if (remaining > 0 && activator != nullptr) activator->ActivateWithCoroutine(remaining);
}

void CancelableTimerSaver::Save() {
  CancelableTimeActivator* activator = Timer();
  if (saveFeature_ == nullptr || activator == nullptr) return;
  float remaining = 0;
  // The pause is tested first because its remainder is kept in a field of its own: paused with
  // 12.5 s left, it saves 12.5, and the next load runs 12.5 s.
  if (activator->isPaused) {
    remaining = std::max(0.0f, activator->pausedRemainingTime);
  } else if (activator->IsRunning()) {
    remaining = activator->remainingTime();
  }
  saveFeature_->Save(remaining, Key, kShelterFile);
}

void CancelableTimerSaver::Describe(engine::Schema<CancelableTimerSaver>& saver) {
  saver.Base<Save_LoadBase>()
      .Field("timer", &CancelableTimerSaver::timer)
      .Service(&CancelableTimerSaver::saveFeature_);
}

}  // namespace game
