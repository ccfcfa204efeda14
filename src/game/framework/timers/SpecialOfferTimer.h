#pragma once

#include <string>

#include "game/framework/timers/BasicTimer.h"

namespace game {

class ISaveFeature;

/// The countdown of a special offer: runs on real time, restarts itself for ever, and keeps the
/// start of its period in the shelter's save file (as local time) so that it goes on across
/// restarts of the game. A period that ran out while the game was closed ends on the first tick
/// after loading, and the next period begins then; periods are not realigned to the past.
class SpecialOfferTimer : public BasicTimer {
 public:
  static constexpr const char* KeyPrefix = "special_offer_timer_";

  SpecialOfferTimer(TimerFeature& timerFeature, std::string id, float duration);

  void Start() override;
  void Stop() override;
  /// Begins a new period now.
  void RestartTimer();

 private:
  std::string Key() const { return KeyPrefix + Id(); }
  void StoreStartNow();

  ISaveFeature* _saveFeature;
};

}  // namespace game
