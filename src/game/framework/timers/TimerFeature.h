#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Signal.h"
#include "engine/scene/World.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/TimerType.h"

namespace game {

class BasicTimer;

/// The run's registry of named countdowns, ticked every frame on game time or on the hub's
/// 0.1 s real-time step; timers stay registered across shelter changes. It also remembers days
/// and moments in the shelter's save file, to tell later whether a new day has begun or 24
/// hours have passed (both in UTC), and counts the seconds to the next local midnight.
class TimerFeature : public BaseFeature<> {
 public:
  ISaveFeature* _saveFeature = nullptr;
  MonoFeature* _monoFeature = nullptr;
  engine::World* _world = nullptr;

  static void Describe(engine::Schema<TimerFeature>& feature) {
    feature.Base<BaseFeature<>>()
        .Service(&TimerFeature::_saveFeature)
        .Service(&TimerFeature::_monoFeature)
        .Service(&TimerFeature::_world);
  }

  /// Starts ticking the timers from the hub's events.
  void Initialize();
  void Dispose() override;

  /// Registers a timer of that kind unless the id is taken; a taken id keeps its timer as it is.
  void AddTimer(TimerType type, const std::string& id, float duration);
  /// The timer under the id, or nullptr. It stays valid after `RemoveTimer`.
  std::shared_ptr<BasicTimer> GetTimer(const std::string& id) const;
  /// Unregisters the timer without stopping it.
  void RemoveTimer(const std::string& id);
  void StartTimer(const std::string& id);
  void StopTimer(const std::string& id);
  float GetElapsedTime(const std::string& id) const;
  float GetTimeRemaining(const std::string& id) const;

  void UpdateTimers(float deltaTime) { TickWhere(false, deltaTime); }
  void UpdateTimersUnscaled(float deltaTime) { TickWhere(true, deltaTime); }

  /// Stores today's UTC date under prefix + "LastDate".
  void SaveCurrentDate(const std::string& prefix);
  /// True when no readable date is stored under prefix + "LastDate", or today's UTC date is later.
  bool IsNewDay(const std::string& prefix);
  /// Stores the UTC moment under prefix + "LastTime".
  void SaveCurrentTime(const std::string& prefix);
  /// True when no readable moment is stored under prefix + "LastTime", or 24 hours have passed.
  bool Is24HoursPassed(const std::string& prefix);
  /// Whole seconds from the local time now to the next local midnight.
  int GetSecondsUntilTomorrow() const;

  /// The save store the timers it makes keep their state in (may be none).
  ISaveFeature* SaveFeature() const { return _saveFeature; }
  engine::Ticks UtcNow() const;
  engine::Ticks LocalNow() const;

 private:
  BasicTimer* Find(const std::string& id) const;
  void TickWhere(bool unscaled, float deltaTime);

  std::vector<std::pair<std::string, std::shared_ptr<BasicTimer>>> _timers;
  /// The timers being ticked, kept between frames so that a tick asks for no memory.
  std::vector<std::shared_ptr<BasicTimer>> _ticking;
  engine::Connection update_;
  engine::Connection unscaledUpdate_;
};

}  // namespace game
