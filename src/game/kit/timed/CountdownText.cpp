/*
 * Splits the whole seconds into hours, minutes and seconds, then copies the format character by
 * character, replacing the unit letters.
 */
#include "game/kit/timed/CountdownText.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Numbers.h"

namespace game {

std::string CountdownText(float seconds, std::string_view format) {
  // The saturating cast keeps a float too large for 64 bits from being an undefined conversion.
  const int64_t whole = engine::SaturatingCast<int64_t>(std::fabs(seconds));
  // Days are dropped: 90000 s is 25 hours and gives 1 here.
  const int64_t parts[] = {(whole / 3600) % 24, (whole / 60) % 60, whole % 60};
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // A backslash at the very end has nothing to escape and is written as itself.
    if (c == '\\' && i + 1 < format.size()) {
      text += format[++i];
    } else if (c == '\'') {
      while (++i < format.size() && format[i] != '\'') text += format[i];
    } else if (c == 'h' || c == 'm' || c == 's') {
      int64_t value = parts[c == 'h' ? 0 : (c == 'm' ? 1 : 2)];
      // Letters are taken in pairs, so 3725 s in "h:mm" reads 1:02, and "hhh" is a padded hour
      // followed by a plain one.
      bool twoDigits = i + 1 < format.size() && format[i + 1] == c;
      if (twoDigits) ++i;
      text += twoDigits ? fmt::format("{:02}", value) : fmt::format("{}", value);
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace game
