#pragma once

#include <string>

namespace game {

/// Writes a number the way the platform's custom number formats do: first rounded to a count
/// of significant digits (7 for single precision, 15 for double), then to a count of decimals,
/// half away from zero on the decimal digits. `minDecimals` below `maxDecimals` drops trailing
/// zeros down to that many ("0.##" is 0 to 2, "0.00" is 2 to 2). A result of zero has no sign.
class DecimalText {
 public:
  static std::string Fixed(double value, int significant, int maxDecimals, int minDecimals,
                           char decimalMark = '.');
};

}  // namespace game
