/*
 * Converts between ticks and round-trip date text. Writing splits off the fraction of a second,
 * lets DateText write the whole seconds and then appends fraction and zone; reading checks the
 * fixed positions, rebuilds the ticks and removes the zone's offset, so the result is UTC.
 */
#include "game/meta/offline_income/RoundTripTime.h"

#include <fmt/format.h>

#include <charconv>

#include "game/framework/timers/DateText.h"

namespace game {
namespace {

// Accepts digits only, so signs and blanks fail. There is no overflow check; callers pass at most
// seven characters.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string RoundTripTime::Format(engine::Ticks utc) {
  // The remainder of a negative tick count is negative, so it is shifted into 0 up to one second:
  // -3 becomes kTicksPerSecond - 3, and utc - fraction still falls on a whole second.
  const engine::Ticks fraction =
      ((utc % engine::kTicksPerSecond) + engine::kTicksPerSecond) % engine::kTicksPerSecond;
  std::string text = DateText::DateTime(utc - fraction);
  text[10] = 'T';
  return fmt::format("{}.{:07}Z", text, fraction);
}

std::string RoundTripTime::FormatLocal(engine::Ticks utc, engine::Ticks offset) {
  const engine::Ticks local = utc + offset;
  const engine::Ticks fraction =
      ((local % engine::kTicksPerSecond) + engine::kTicksPerSecond) % engine::kTicksPerSecond;
  std::string text = DateText::DateTime(local - fraction);
  text[10] = 'T';
  // The sign is written separately, so the size is taken first: an offset of minus 90 minutes
  // gives "-01:30".
  const engine::Ticks minutes = (offset < 0 ? -offset : offset) / (60 * engine::kTicksPerSecond);
  return fmt::format("{}.{:07}{}{:02}:{:02}", text, fraction, offset < 0 ? '-' : '+', minutes / 60,
                     minutes % 60);
}

std::optional<engine::Ticks> RoundTripTime::ParseLenient(std::string_view text, engine::Ticks offset) {
  if (std::optional<engine::Ticks> exact = Parse(text)) return exact;
  // Nineteen characters is the date and time alone.
  if (text.size() != 19 || (text[10] != 'T' && text[10] != ' ')) return std::nullopt;
  std::string dateTime(text);
  dateTime[10] = ' ';
  std::optional<engine::Ticks> local = DateText::ParseDateTime(dateTime);
  if (!local) return std::nullopt;
  return *local - offset;
}

std::optional<engine::Ticks> RoundTripTime::Parse(std::string_view text) {
  // "yyyy-MM-ddTHH:mm:ss.fffffff" and then "Z" or "+hh:mm" / "-hh:mm".
  if (text.size() != 28 && text.size() != 33) return std::nullopt;
  if (text[10] != 'T' || text[19] != '.') return std::nullopt;
  std::string dateTime(text.substr(0, 19));
  dateTime[10] = ' ';
  std::optional<engine::Ticks> moment = DateText::ParseDateTime(dateTime);
  std::optional<int> fraction = Digits(text.substr(20, 7));
  if (!moment || !fraction) return std::nullopt;
  engine::Ticks utc = *moment + *fraction;
  std::string_view zone = text.substr(27);
  if (zone == "Z") return utc;
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return std::nullopt;
  std::optional<int> hours = Digits(zone.substr(1, 2));
  std::optional<int> minutes = Digits(zone.substr(4, 2));
  if (!hours || !minutes || *hours > 14 || *minutes > 59) return std::nullopt;
  // "+02:00" is 120 minutes, so 14:30 local becomes 12:30 UTC.
  const engine::Ticks offset = (*hours * 60 + *minutes) * 60 * engine::kTicksPerSecond;
  return zone[0] == '+' ? utc - offset : utc + offset;
}

}  // namespace game
