#pragma once

#include <string>
#include <string_view>

namespace game {

/// Seconds written as a duration with a custom format: "hh", "h", "mm", "m", "ss", "s" are the
/// hours within the day, minutes within the hour and seconds within the minute; a backslash
/// makes the next character literal, and text in single quotes is copied. Fractions of a second
/// are dropped and the sign is not shown, so 75.9 s in "mm\:ss" reads 01:15.
std::string CountdownText(float seconds, std::string_view format);

}  // namespace game
