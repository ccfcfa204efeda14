/*
 * Runs a countdown whose start moment is saved as local time text, so elapsed time is recomputed
 * on construction instead of being saved on every tick. Stopping or restarting writes a fresh
 * start and sets the timer going again.
 */
#include "game/framework/timers/SpecialOfferTimer.h"

#include <algorithm>

#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/DateText.h"
#include "game/framework/timers/TimerFeature.h"

namespace game {

SpecialOfferTimer::SpecialOfferTimer(TimerFeature& timerFeature, std::string id, float duration)
    : BasicTimer(timerFeature, std::move(id), duration), _saveFeature(timerFeature.SaveFeature()) {
  IsUnscaledUpdate = true;
  if (_saveFeature == nullptr) return;
  auto stored = _saveFeature->LoadText(Key(), SaveFileVariant::FlopHouseSpecific);
  if (!stored) return;
  auto start = DateText::ParseDateTime(*stored);
  if (!start) return;
  double seconds = static_cast<double>(_timerFeature.LocalNow() - *start) / engine::kTicksPerSecond;
  // With a duration of 60, a start 90 s ago gives 60, and a start in the future, as after the
  // clock is set back, gives 0.
  _elapsedTime = static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(Duration())));
}

void SpecialOfferTimer::Start() {
  if (isRunning_) return;
  // A saved start is kept, so starting after a load continues the period.
  bool stored = _saveFeature != nullptr &&
                _saveFeature->LoadText(Key(), SaveFileVariant::FlopHouseSpecific).has_value();
  if (!stored) StoreStartNow();
  BasicTimer::Start();
}

void SpecialOfferTimer::Stop() {
  BasicTimer::Stop();
  _elapsedTime = 0;
  // Start would keep the old saved moment, so the new one is written first.
  StoreStartNow();
  Start();
}

void SpecialOfferTimer::RestartTimer() {
  _elapsedTime = 0;
  StoreStartNow();
  Start();
}

void SpecialOfferTimer::StoreStartNow() {
  if (_saveFeature == nullptr) return;
  _saveFeature->SaveText(DateText::DateTime(_timerFeature.LocalNow()), Key(),
                         SaveFileVariant::FlopHouseSpecific);
}

}  // namespace game
