/*
 * Rounds on decimal digits: exponent form first cuts the number to `significant` digits, then the
 * digit string is cut to `maxDecimals` with a carry done by hand. `digits` and `point` must change
 * together, since only both give the value. The string is then split at the point, trimmed or
 * padded, and signed last.
 */
#include "game/kit/formatting/DecimalText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

std::string DecimalText::Fixed(double value, int significant, int maxDecimals, int minDecimals,
                               char decimalMark) {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  significant = std::max(significant, 1);
  maxDecimals = std::max(maxDecimals, 0);
  // Needs `maxDecimals` raised to 0 first, as std::clamp requires its low bound not to exceed the
  // high one.
  minDecimals = std::clamp(minDecimals, 0, maxDecimals);
  bool negative = std::signbit(value);
  std::string scientific = fmt::format("{:.{}e}", std::fabs(value), significant - 1);
  size_t e = scientific.find('e');
  std::string digits;
  for (size_t i = 0; i < e; ++i) {
    if (scientific[i] >= '0' && scientific[i] <= '9') digits.push_back(scientific[i]);
  }
  // The value is 0.digits times ten to the power `point`.
  int point = std::stoi(scientific.substr(e + 1)) + 1;
  // How many digits survive: 1234.5678 at 7 digits and 2 decimals is "1234568" with point 4, so 6
  // stay and the 8 rounds them up to 1234.57.
  int keep = point + maxDecimals;
  if (keep < 0) {
    digits = "0";
    point = 1;
  } else if (static_cast<size_t>(keep) < digits.size()) {
    bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
      // All kept digits were nines: 9.99 to one decimal turns "99" into "100" and moves the point
      // from 1 to 2, giving 10.0 before trimming.
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++point;
      } else {
        ++digits[static_cast<size_t>(i)];
      }
    }
  }
  std::string whole;
  std::string fraction;
  if (point <= 0) {
    whole = "0";
    fraction = std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (static_cast<size_t>(point) >= digits.size()) {
    whole = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
  } else {
    whole = digits.substr(0, static_cast<size_t>(point));
    fraction = digits.substr(static_cast<size_t>(point));
  }
  if (whole.empty()) whole = "0";
  if (fraction.size() > static_cast<size_t>(maxDecimals)) fraction.resize(static_cast<size_t>(maxDecimals));
  while (fraction.size() > static_cast<size_t>(minDecimals) && fraction.back() == '0') fraction.pop_back();
  while (fraction.size() < static_cast<size_t>(minDecimals)) fraction.push_back('0');
  bool zero = std::all_of(whole.begin(), whole.end(), [](char c) { return c == '0'; }) &&
              std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
  std::string text = negative && !zero ? "-" + whole : whole;
  if (!fraction.empty()) text += decimalMark + fraction;
  return text;
}

}  // namespace game
