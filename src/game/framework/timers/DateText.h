#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace game {

/// The fixed text forms of dates and moments in the save files, the same on every device:
/// "yyyy-MM-dd" for a calendar date and "yyyy-MM-dd HH:mm:ss" for a moment to the second.
/// Parsing is strict: the whole text must be in the form, or nothing is read.
class DateText {
 public:
  static std::string Date(engine::Ticks moment);
  static std::string DateTime(engine::Ticks moment);
  /// The first moment of the day named by a "yyyy-MM-dd" text.
  static std::optional<engine::Ticks> ParseDate(std::string_view text);
  static std::optional<engine::Ticks> ParseDateTime(std::string_view text);
  /// The month-first form "MM/dd/yyyy HH:mm:ss" that some saved moments keep.
  static std::string MonthFirstDateTime(engine::Ticks moment);
  static std::optional<engine::Ticks> ParseMonthFirstDateTime(std::string_view text);
  /// A moment stored as its tick count in decimal digits.
  static std::optional<engine::Ticks> ParseTicks(std::string_view text);
};

}  // namespace game
