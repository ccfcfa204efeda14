/*
 * Formats floating-point values as short text and parses text into numbers. The parsers accept a
 * leading plus and succeed only if the whole text was used, so "12abc" fails. On failure `out` may
 * already hold the part that was read.
 */
#include "engine/core/Numbers.h"

#include <charconv>
#include <cstdio>

namespace engine {
namespace {

std::string GeneralFormat(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Also turns negative zero into "0", without a sign.
  if (value == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
  return buffer;
}

}  // namespace

// Seven digits hide float rounding: 0.1f gives "0.1", not "0.100000001".
std::string FloatToText(float value) { return GeneralFormat(value, 7); }
std::string DoubleToText(double value) { return GeneralFormat(value, 15); }

bool ParseFloatText(std::string_view text, double& out) {
  std::string normal(text);
  size_t marks = 0;
  for (char& c : normal) {
    if (c == ',') c = '.';
    if (c == '.') ++marks;
  }
  // A comma counts as a decimal mark, so "1,5" reads as 1.5 while "1,234.5" has two marks and is
  // refused.
  if (marks > 1 || normal.empty()) return false;
  size_t start = normal[0] == '+' ? 1 : 0;
  const char* first = normal.data() + start;
  const char* last = normal.data() + normal.size();
  auto [end, error] = std::from_chars(first, last, out);
  return error == std::errc() && end == last;
}

bool ParseIntText(std::string_view text, int64_t& out) {
  size_t start = !text.empty() && text[0] == '+' ? 1 : 0;
  auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), out);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool ParseUIntText(std::string_view text, uint64_t& out) {
  size_t start = !text.empty() && text[0] == '+' ? 1 : 0;
  // For an unsigned target from_chars takes no minus sign, so "-1" fails instead of wrapping.
  auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), out);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace engine
