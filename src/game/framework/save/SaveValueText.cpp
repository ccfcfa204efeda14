/*
 * Converts saved texts to booleans and numbers, and floating-point values to text. Each parser
 * trims its input, checks its form and range, and writes `out` only as its last step. A failure
 * therefore leaves the caller's value alone, which is how `SaveData::Convert` ends up returning
 * its default.
 */
#include "game/framework/save/SaveValueText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/Numbers.h"

namespace game {
namespace {

// The result is a view into `text`, so it lives no longer than the text does; blank input gives an
// empty view.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

/// Splits off one leading sign; false when a second sign follows it.
bool TakeSign(std::string_view& text, bool& negative) {
  negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A sign with nothing after it also fails, as does empty text, so the callers need no check of
  // their own for either.
  return !text.empty() && text.front() != '+' && text.front() != '-';
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::string SaveValueText::ToText(float value) { return engine::FloatToText(value); }
std::string SaveValueText::ToText(double value) { return engine::DoubleToText(value); }

std::string SaveValueText::ParseBool(std::string_view text, bool& out) {
  std::string_view trimmed = Trim(text);
  if (EqualsIgnoringCase(trimmed, "true")) {
    out = true;
  } else if (EqualsIgnoringCase(trimmed, "false")) {
    out = false;
  } else {
    return fmt::format("'{}' is not True or False", text);
  }
  return {};
}

std::string SaveValueText::ParseDouble(std::string_view text, double& out, bool singlePrecision) {
  std::string_view rest = Trim(text);
  bool negative = false;
  if (!TakeSign(rest, negative)) return fmt::format("'{}' is not a number", text);
  double parsed = 0;
  // The sign is already split off, so "-Infinity" arrives here as "Infinity" and is negated at the
  // end.
  if (EqualsIgnoringCase(rest, "infinity") || EqualsIgnoringCase(rest, "inf")) {
    parsed = std::numeric_limits<double>::infinity();
  } else if (EqualsIgnoringCase(rest, "nan")) {
    parsed = std::numeric_limits<double>::quiet_NaN();
  } else {
    // Only digits, one decimal mark and an exponent: from_chars alone would also take "inf" spellings.
    for (char c : rest) {
      bool allowed =
          (c >= '0' && c <= '9') || c == '.' || c == ',' || c == 'e' || c == 'E' || c == '+' || c == '-';
      if (!allowed) return fmt::format("'{}' is not a number", text);
    }
    if (!engine::ParseFloatText(rest, parsed)) {
      return fmt::format("'{}' is not a number or is out of range", text);
    }
  }
  // The caller casts to float afterwards. 1e39 fits a double but exceeds the largest float, about
  // 3.4e38, so it is refused; infinity and NaN are let through because a float can hold them.
  if (singlePrecision && std::isfinite(parsed) && std::fabs(parsed) > std::numeric_limits<float>::max()) {
    return fmt::format("'{}' is out of range for a float", text);
  }
  out = negative ? -parsed : parsed;
  return {};
}

std::string SaveValueText::ParseUnsigned(std::string_view text, uint64_t& out, uint64_t highest) {
  std::string_view rest = Trim(text);
  bool negative = false;
  if (!TakeSign(rest, negative) || !AllDigits(rest)) return fmt::format("'{}' is not a whole number", text);
  uint64_t parsed = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), parsed);
  // "-0" is accepted as zero, but "-5" is out of range. For an 8-bit type `highest` is 255, so
  // "300" is refused here, before the caller narrows the result.
  if (error != std::errc() || parsed > highest || (negative && parsed != 0)) {
    return fmt::format("'{}' is out of range", text);
  }
  out = parsed;
  return {};
}

std::string SaveValueText::ParseSigned(std::string_view text, int64_t& out, int64_t highest) {
  std::string_view rest = Trim(text);
  bool negative = false;
  if (!TakeSign(rest, negative) || !AllDigits(rest)) return fmt::format("'{}' is not a whole number", text);
  // Parsed without its sign as an unsigned number, since the magnitude of the lowest 64-bit value
  // does not fit in `int64_t`.
  uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude);
  // The lowest value's magnitude is one more than the highest value.
  uint64_t limit = static_cast<uint64_t>(highest) + (negative ? 1u : 0u);
  if (error != std::errc() || magnitude > limit) return fmt::format("'{}' is out of range", text);
  // Negating in unsigned arithmetic avoids signed overflow at the lowest value. For an 8-bit type
  // "-128" gives magnitude 128 and limit 128, and 0 - 128 wraps to the bit pattern of -128.
  out = negative ? static_cast<int64_t>(0u - magnitude) : static_cast<int64_t>(magnitude);
  return {};
}

}  // namespace game
