#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace game {

/// The round-trip text of a UTC moment, "2025-05-01T12:30:00.0000000Z": the date, the letter
/// T, the time with seven fraction digits and the letter Z. Parsing is strict; a trailing
/// offset ("+02:00") in place of the Z is read too and turned into UTC.
class RoundTripTime {
 public:
  static std::string Format(engine::Ticks utc);
  static std::optional<engine::Ticks> Parse(std::string_view text);
};

}  // namespace game
