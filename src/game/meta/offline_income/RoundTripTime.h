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
  /// The same moment as local time with its offset, "2025-05-01T14:30:00.0000000+02:00".
  static std::string FormatLocal(engine::Ticks utc, engine::Ticks offset);
  static std::optional<engine::Ticks> Parse(std::string_view text);
  /// Also reads the form without fraction digits and a bare "yyyy-MM-dd HH:mm:ss", both taken
  /// as local time at `offset`.
  static std::optional<engine::Ticks> ParseLenient(std::string_view text, engine::Ticks offset);
};

}  // namespace game
