#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

/// The types a save file can hold: booleans, integers, floating-point numbers and texts.
template <typename T>
concept SaveValue = std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_floating_point_v<T> ||
    std::is_same_v<T, std::string>;

/// The text forms of saved values and their conversion back. Every value is stored as a text:
/// booleans as "True" or "False", integers as decimal digits, floats with at most 7 significant
/// digits (doubles 15) and always "." as the decimal mark. Reading is lenient where that is
/// harmless: surrounding white space, a leading sign, "." or "," as the decimal mark (never as
/// grouping), an exponent, and booleans in any letter case.
class SaveValueText {
 public:
  static std::string ToText(bool value) { return value ? "True" : "False"; }
  static std::string ToText(const std::string& value) { return value; }
  static std::string ToText(std::string_view value) { return std::string(value); }
  static std::string ToText(const char* value) { return std::string(value); }
  static std::string ToText(float value);
  static std::string ToText(double value);
  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) static std::string ToText(T value) {
    return std::to_string(value);
  }

  /// Converts `text` to T into `out`. On failure leaves `out` alone and returns the reason,
  /// which names the text; an empty result means success.
  template <SaveValue T>
  static std::string FromText(std::string_view text, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
      out = std::string(text);
      return {};
    } else if constexpr (std::is_same_v<T, bool>) {
      return ParseBool(text, out);
    } else if constexpr (std::is_floating_point_v<T>) {
      double parsed = 0;
      std::string error = ParseDouble(text, parsed, std::is_same_v<T, float>);
      if (error.empty()) out = static_cast<T>(parsed);
      return error;
    } else if constexpr (std::is_unsigned_v<T>) {
      uint64_t parsed = 0;
      std::string error = ParseUnsigned(text, parsed, std::numeric_limits<T>::max());
      if (error.empty()) out = static_cast<T>(parsed);
      return error;
    } else {
      int64_t parsed = 0;
      std::string error = ParseSigned(text, parsed, std::numeric_limits<T>::max());
      if (error.empty()) out = static_cast<T>(parsed);
      return error;
    }
  }

 private:
  static std::string ParseBool(std::string_view text, bool& out);
  static std::string ParseDouble(std::string_view text, double& out, bool singlePrecision);
  static std::string ParseUnsigned(std::string_view text, uint64_t& out, uint64_t highest);
  static std::string ParseSigned(std::string_view text, int64_t& out, int64_t highest);
};

}  // namespace game
