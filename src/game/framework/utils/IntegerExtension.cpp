/*
 * Builds number texts from the plain decimal digits plus an ending. The short form picks its unit
 * by size, divides in whole numbers and passes the quotient through the grouping helper where it
 * can have more than three digits.
 */
#include "game/framework/utils/IntegerExtension.h"

namespace game {
namespace {

/// "#,0": the digits in groups of three.
std::string Grouped(int64_t value, std::string_view separator) {
  std::string digits = std::to_string(value);
  size_t first = digits[0] == '-' ? 1 : 0;
  std::string result = digits.substr(0, first);
  size_t count = digits.size() - first;
  for (size_t i = 0; i < count; ++i) {
    // A separator goes in wherever a multiple of three digits is left: 1234567 gets one before
    // index 1 and one before index 4, giving 1,234,567.
    if (i > 0 && (count - i) % 3 == 0) result += separator;
    result += digits[first + i];
  }
  return result;
}

}  // namespace

std::string IntegerExtension::DisplayWithSuffix(int num) {
  std::string text = std::to_string(num);
  // The teens must be tested first, since 111 also ends in 1 and would otherwise become "111st".
  if (text.ends_with("11") || text.ends_with("12") || text.ends_with("13")) return text + "th";
  if (text.ends_with('1')) return text + "st";
  if (text.ends_with('2')) return text + "nd";
  if (text.ends_with('3')) return text + "rd";
  return text + "th";
}

std::string IntegerExtension::DisplayShortened(int num, std::string_view groupSeparator) {
  return DisplayShortened(static_cast<int64_t>(num), groupSeparator);
}

std::string IntegerExtension::DisplayShortened(int64_t num, std::string_view groupSeparator) {
  // The divisions are whole, so the one optional decimal of "0.#" never shows.
  if (num < 10'000) return Grouped(num, groupSeparator);
  // Division cuts off instead of rounding: 99,999 gives "99K".
  if (num < 100'000) return std::to_string(num / 1'000) + "K";
  if (num < 10'000'000) return Grouped(num / 1'000, groupSeparator) + "K";
  if (num < 100'000'000) return std::to_string(num / 1'000'000) + "M";
  return Grouped(num / 1'000'000, groupSeparator) + "M";
}

}  // namespace game
