#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

/// Converts a floating-point value to an integer type without undefined behaviour: values
/// beyond the range saturate at its ends and not-a-number becomes 0. Every float-to-integer
/// conversion in the game goes through here.
template <typename Int, typename Float>
requires(std::is_integral_v<Int>&& std::is_floating_point_v<Float>) constexpr Int
    SaturatingCast(Float value) {
  if (std::isnan(value)) return 0;
  constexpr auto lowest = std::numeric_limits<Int>::lowest();
  constexpr auto highest = std::numeric_limits<Int>::max();
  if (value <= static_cast<Float>(lowest)) return lowest;
  // The highest value may not be representable in Float: compare against 2^bits instead.
  if (value >= std::ldexp(Float(1), std::numeric_limits<Int>::digits)) return highest;
  return static_cast<Int>(value);
}

/// Integer to integer conversion that saturates instead of wrapping.
template <typename To, typename From>
requires(std::is_integral_v<To>&& std::is_integral_v<From>) constexpr To SaturatingCast(From value) {
  if (std::cmp_less(value, std::numeric_limits<To>::lowest())) return std::numeric_limits<To>::lowest();
  if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

/// a + b on unsigned 64 bits, stopping at the top instead of wrapping.
constexpr uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}
constexpr uint64_t SaturatingSub(uint64_t a, uint64_t b) { return a > b ? a - b : 0; }
constexpr uint64_t SaturatingMul(uint64_t a, uint64_t b) {
  if (a == 0 || b == 0) return 0;
  return a > std::numeric_limits<uint64_t>::max() / b ? std::numeric_limits<uint64_t>::max() : a * b;
}
constexpr int32_t SaturatingAdd32(int32_t a, int32_t b) {
  return SaturatingCast<int32_t>(static_cast<int64_t>(a) + static_cast<int64_t>(b));
}
constexpr int32_t SaturatingMul32(int32_t a, int32_t b) {
  return SaturatingCast<int32_t>(static_cast<int64_t>(a) * static_cast<int64_t>(b));
}

/// Rounds half away from zero (2.5 -> 3, -2.5 -> -3), unlike the banker's rounding of printf.
inline double RoundHalfAwayFromZero(double value) { return std::round(value); }
/// Rounds half to even (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfToEven(double value) { return std::nearbyint(value); }

/// A float as text with up to 7 significant digits, in the shortest form: 100, 2.5,
/// 0.1, 1E+07, 1.5E-05. The decimal mark is always ".".
std::string FloatToText(float value);
/// A double with up to 15 significant digits in the same style.
std::string DoubleToText(double value);
/// Parses a number written with "." or "," as the decimal mark (never as grouping).
/// Returns false for text that is not a whole number.
bool ParseFloatText(std::string_view text, double& out);
bool ParseIntText(std::string_view text, int64_t& out);
bool ParseUIntText(std::string_view text, uint64_t& out);

}  // namespace engine
