/*
 * Holds countdowns by id and ticks them from two hub events, one for game time and one for
 * unscaled time; each timer's own flag decides which event moves it. Timers get this registry at
 * construction and may read its save store and clock straight away, so the services must be set
 * before timers are added. The day and 24-hour checks are separate from the countdowns and use
 * saved UTC texts.
 */
#include "game/framework/timers/TimerFeature.h"

#include "engine/scene/World.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/BasicTimer.h"
#include "game/framework/timers/DateText.h"
#include "game/framework/timers/TimerFactory.h"

namespace game {

namespace {
constexpr SaveFileVariant kShelterFile = SaveFileVariant::FlopHouseSpecific;
}

void TimerFeature::Initialize() {
  if (_monoFeature == nullptr) {
    engine::Log::Error("[TimerFeature] No frame-loop hub to tick the timers");
    return;
  }
  // A repeated call must not subscribe again, or each timer would be ticked twice per event.
  if (update_) return;
  update_ = _monoFeature->OnUpdate.Add([this](float dt) { UpdateTimers(dt); });
  unscaledUpdate_ = _monoFeature->OnUnscaledFixedUpdate.Add([this](float dt) { UpdateTimersUnscaled(dt); });
}

void TimerFeature::Dispose() {
  if (_monoFeature != nullptr) {
    _monoFeature->OnUpdate.Remove(update_);
    _monoFeature->OnUnscaledFixedUpdate.Remove(unscaledUpdate_);
  }
}

void TimerFeature::AddTimer(TimerType type, const std::string& id, float duration) {
  // Checked before construction, so a duplicate id neither builds a timer nor changes the duration
  // or progress of the existing one.
  if (Find(id) != nullptr) return;
  auto timer = TimerFactory::CreateTimer(*this, type, id, duration);
  _timers.emplace_back(id, std::move(timer));
}

std::shared_ptr<BasicTimer> TimerFeature::GetTimer(const std::string& id) const {
  for (const auto& [key, timer] : _timers) {
    if (key == id) return timer;
  }
  return nullptr;
}

// The temporary share ends here, so the raw pointer relies on the registry's own entry and must
// not be kept past a removal.
BasicTimer* TimerFeature::Find(const std::string& id) const { return GetTimer(id).get(); }

void TimerFeature::RemoveTimer(const std::string& id) {
  std::erase_if(_timers, [&](const auto& entry) { return entry.first == id; });
}

void TimerFeature::StartTimer(const std::string& id) {
  if (BasicTimer* timer = Find(id)) timer->Start();
}

void TimerFeature::StopTimer(const std::string& id) {
  if (BasicTimer* timer = Find(id)) timer->Stop();
}

float TimerFeature::GetElapsedTime(const std::string& id) const {
  BasicTimer* timer = Find(id);
  return timer != nullptr ? timer->ElapsedTime() : 0.0f;
}

float TimerFeature::GetTimeRemaining(const std::string& id) const {
  BasicTimer* timer = Find(id);
  return timer != nullptr ? timer->TimeRemaining() : 0.0f;
}

void TimerFeature::TickWhere(bool unscaled, float deltaTime) {
  // Over a copy, so that a handler that does add or remove a timer cannot break the walk.
  _ticking.clear();
  // The copied shares keep a timer alive if a handler removes it, and it is still ticked in this
  // pass; one added meanwhile waits for the next pass.
  for (const auto& entry : _timers) _ticking.push_back(entry.second);
  for (const std::shared_ptr<BasicTimer>& timer : _ticking) {
    if (timer->IsUnscaledUpdate == unscaled) timer->Tick(deltaTime);
  }
  // Releases the shares now, so removed timers do not linger until the next pass; the vector keeps
  // its capacity.
  _ticking.clear();
}

engine::Ticks TimerFeature::UtcNow() const {
  return _world != nullptr && _world->clock ? _world->clock->UtcNow() : engine::SystemClock().UtcNow();
}

engine::Ticks TimerFeature::LocalNow() const {
  return _world != nullptr && _world->clock ? _world->clock->LocalNow() : engine::SystemClock().LocalNow();
}

void TimerFeature::SaveCurrentDate(const std::string& prefix) {
  if (_saveFeature == nullptr) return;
  _saveFeature->SaveText(DateText::Date(UtcNow()), prefix + "LastDate", kShelterFile);
}

bool TimerFeature::IsNewDay(const std::string& prefix) {
  if (_saveFeature == nullptr) return true;
  auto stored = _saveFeature->LoadText(prefix + "LastDate", kShelterFile);
  if (!stored) return true;
  auto lastDay = DateText::ParseDate(*stored);
  if (!lastDay) {
    engine::Log::Warning(
        "[TimerFeature] Stored date \"{}\" under {}LastDate is unreadable; counting a new day", *stored,
        prefix);
    return true;
  }
  engine::Ticks now = UtcNow();
  // Cuts off the time of day, so calendar days are compared: a date saved at 23:59 counts as past
  // at 00:01. If the clock has gone back to an earlier day, the result is false.
  engine::Ticks today = now - now % engine::kTicksPerDay;
  return today > *lastDay;
}

void TimerFeature::SaveCurrentTime(const std::string& prefix) {
  if (_saveFeature == nullptr) return;
  // Saved as raw ticks, which keeps the fraction of a second that the date texts drop.
  _saveFeature->SaveText(std::to_string(UtcNow()), prefix + "LastTime", kShelterFile);
}

bool TimerFeature::Is24HoursPassed(const std::string& prefix) {
  if (_saveFeature == nullptr) return true;
  auto stored = _saveFeature->LoadText(prefix + "LastTime", kShelterFile);
  if (!stored) return true;
  auto last = DateText::ParseTicks(*stored);
  if (!last) {
    engine::Log::Warning(
        "[TimerFeature] Stored moment \"{}\" under {}LastTime is unreadable; counting 24 hours", *stored,
        prefix);
    return true;
  }
  // Measures a span, not a change of date: from 23:59 to 00:01 is false here, and exactly 24 hours
  // is true.
  return UtcNow() - *last >= engine::kTicksPerDay;
}

int TimerFeature::GetSecondsUntilTomorrow() const {
  engine::Ticks now = LocalNow();
  engine::Ticks intoDay = now % engine::kTicksPerDay;
  // The remainder takes the sign of the dividend, so a moment one hour before tick zero gives -1
  // h, which becomes 23 h into the day.
  if (intoDay < 0) intoDay += engine::kTicksPerDay;
  // Fractions are dropped: exactly midnight gives 86400, and half a second before midnight gives
  // 0.
  return static_cast<int>((engine::kTicksPerDay - intoDay) / engine::kTicksPerSecond);
}

}  // namespace game
