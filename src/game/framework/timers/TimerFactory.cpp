/*
 * Maps a timer kind to its concrete class and returns it under shared ownership, already
 * constructed but not started.
 */
#include "game/framework/timers/TimerFactory.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/framework/timers/SpecialOfferTimer.h"

namespace game {

std::shared_ptr<BasicTimer> TimerFactory::CreateTimer(TimerFeature& timerFeature, TimerType type,
                                                      const std::string& id, float duration) {
  switch (type) {
    case TimerType::SpecialOffer:
      return std::make_shared<SpecialOfferTimer>(timerFeature, id, duration);
    case TimerType::Simple:
      return std::make_shared<SimpleTimer>(timerFeature, id, duration);
  }
  // Reached only by a value outside the two enumerators, such as an integer cast to the type.
  throw std::invalid_argument(fmt::format("Unknown timer type: {}", static_cast<int>(type)));
}

}  // namespace game
