/*
 * Converts engine ticks to and from date text in two layouts, and reads plain tick counts.
 * Formatting shifts the moment to the Unix epoch and rounds it down to whole days or seconds.
 * Parsing first checks the exact shape, then lets the date library judge the values, and shifts
 * the result back. Text that fails either step gives none.
 */
#include "game/framework/timers/DateText.h"

#include <date/date.h>

#include <charconv>
#include <chrono>
#include <locale>
#include <sstream>

namespace game {

namespace {

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using TickPoint = std::chrono::time_point<std::chrono::system_clock, TickDuration>;

// A tick is a ten-millionth of a second, so kUnixEpochTicks + 10,000,000 becomes 1970-01-01
// 00:00:01.
TickPoint ToPoint(engine::Ticks moment) { return TickPoint(TickDuration(moment - engine::kUnixEpochTicks)); }
engine::Ticks FromPoint(TickPoint point) {
  return point.time_since_epoch().count() + engine::kUnixEpochTicks;
}

// Empty text passes, which is why ParseTicks tests for it separately.
bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

/// Checks the exact shape digit by digit: the date library alone would accept "2024-5-1".
bool HasShape(std::string_view text, std::string_view shape) {
  if (text.size() != shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    // A 'd' in the shape stands for one digit and any other character for itself: "2024/05/01" has
    // the right length for a date but fails at the first slash.
    if (shape[i] == 'd' ? !AllDigits(text.substr(i, 1)) : text[i] != shape[i]) return false;
  }
  return true;
}

std::optional<engine::Ticks> Parse(std::string_view text, const char* format) {
  std::istringstream in{std::string(text)};
  // The classic locale keeps the result independent of the locale the program runs under.
  in.imbue(std::locale::classic());
  date::sys_seconds point;
  in >> date::parse(format, point);
  // Values that fit the shape but name no real date, such as month 13, fail here.
  if (in.fail()) return std::nullopt;
  return FromPoint(std::chrono::time_point_cast<TickDuration>(point));
}

}  // namespace

std::string DateText::Date(engine::Ticks moment) {
  // Rounding down, not towards zero, matters before 1970: half a second before the epoch belongs
  // to 1969-12-31.
  return date::format(std::locale::classic(), "%F", date::floor<date::days>(ToPoint(moment)));
}

std::string DateText::DateTime(engine::Ticks moment) {
  // Without the rounding to seconds, %T would print a fraction too, and ParseDateTime would reject
  // that text.
  return date::format(std::locale::classic(), "%F %T", date::floor<std::chrono::seconds>(ToPoint(moment)));
}

std::optional<engine::Ticks> DateText::ParseDate(std::string_view text) {
  if (!HasShape(text, "dddd-dd-dd")) return std::nullopt;
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  date::sys_days day;
  in >> date::parse("%F", day);
  if (in.fail()) return std::nullopt;
  // The result is midnight at the start of the day, so the time of day is lost in a round trip
  // through Date.
  return FromPoint(std::chrono::time_point_cast<TickDuration>(day));
}

std::optional<engine::Ticks> DateText::ParseDateTime(std::string_view text) {
  if (!HasShape(text, "dddd-dd-dd dd:dd:dd")) return std::nullopt;
  return Parse(text, "%F %T");
}

std::string DateText::MonthFirstDateTime(engine::Ticks moment) {
  return date::format(std::locale::classic(), "%m/%d/%Y %T",
                      date::floor<std::chrono::seconds>(ToPoint(moment)));
}

std::optional<engine::Ticks> DateText::ParseMonthFirstDateTime(std::string_view text) {
  // The shape cannot tell month from day: "31/12/2024 00:00:00" passes here and is then refused
  // because 31 is no month.
  if (!HasShape(text, "dd/dd/dddd dd:dd:dd")) return std::nullopt;
  return Parse(text, "%m/%d/%Y %T");
}

std::optional<engine::Ticks> DateText::ParseTicks(std::string_view text) {
  // The digit test also keeps out a leading minus, which from_chars would accept.
  if (text.empty() || !AllDigits(text)) return std::nullopt;
  engine::Ticks value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A digit string too large for the tick type reports an error here and gives none rather than a
  // wrapped value.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace game
