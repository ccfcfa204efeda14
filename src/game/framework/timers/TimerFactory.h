#pragma once

#include <memory>
#include <string>

#include "game/framework/timers/TimerType.h"

namespace game {

class BasicTimer;
class TimerFeature;

/// Makes the countdown of a given kind for the timer registry.
class TimerFactory {
 public:
  /// Throws std::invalid_argument ("Unknown timer type: N") for a kind it does not know.
  static std::shared_ptr<BasicTimer> CreateTimer(TimerFeature& timerFeature, TimerType type,
                                                 const std::string& id, float duration);
};

}  // namespace game
