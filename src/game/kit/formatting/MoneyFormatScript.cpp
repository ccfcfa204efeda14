#include "game/kit/formatting/MoneyFormatScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Numbers.h"
#include "game/kit/formatting/DecimalText.h"

namespace game {
namespace {

constexpr int kLargestPower = 7;
/// Single precision keeps seven significant digits, double fifteen, as the number formats do.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

float PowerOfThousand(int k) { return static_cast<float>(std::pow(10.0, 3.0 * k)); }

std::string GeneralText(float value, NumberCulture culture) {
  std::string text = engine::FloatToText(value);
  std::replace(text.begin(), text.end(), '.', culture.decimalMark);
  return text;
}

}  // namespace

const char* MoneyFormatScript::Suffix(int k) {
  static constexpr const char* kSuffixes[] = {"", "K", "M", "B", "T", "q", "Q", "s"};
  return k >= 1 && k <= kLargestPower ? kSuffixes[k] : "";
}

std::string MoneyFormatScript::MoneyFormat(float value, int decimalPlaces, NumberCulture culture) {
  int decimals = std::max(decimalPlaces, 0);
  for (int k = 1; k <= kLargestPower; ++k) {
    float lower = PowerOfThousand(k);
    if (value >= lower && (k == kLargestPower || value < PowerOfThousand(k + 1))) {
      float scaled = value / lower;
      return DecimalText::Fixed(scaled, kSingleDigits, decimals, decimals, culture.decimalMark) + Suffix(k);
    }
  }
  // Below a thousand, negative or not a number: the plain text, without fixed decimals.
  return GeneralText(value, culture);
}

std::string MoneyFormatScript::MoneyRoundedFormat(float value, NumberCulture culture) {
  if (!std::isfinite(value)) return GeneralText(value, culture);
  if (value < 1000) return DecimalText::Fixed(value, kSingleDigits, 0, 0, culture.decimalMark);
  // The logarithm is taken to single precision before its whole part is read, so 999,999.94
  // counts as a million.
  auto log = static_cast<float>(std::log10(static_cast<double>(value)));
  int k = std::min(engine::SaturatingCast<int>(std::floor(log)) / 3, kLargestPower);
  auto scaled = static_cast<double>(value / PowerOfThousand(k));
  if (scaled == std::floor(scaled))
    return std::to_string(engine::SaturatingCast<int64_t>(scaled)) + Suffix(k);
  return DecimalText::Fixed(scaled, kDoubleDigits, 2, 0, culture.decimalMark) + Suffix(k);
}

}  // namespace game
