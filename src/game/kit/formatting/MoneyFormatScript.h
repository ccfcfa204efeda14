#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace game {

/// The decimal mark of the device's number format. Amounts are shown in the player's own
/// culture; the default writes a point.
struct NumberCulture {
  char decimalMark = '.';
};

/// The one formatter of every amount the player sees: balances, prices, rewards and incomes,
/// written with a thousand-step suffix (K, M, B, T, q, Q, s for 10^3 up to 10^21).
///
/// `MoneyFormat` keeps a fixed number of decimals once a suffix applies and writes smaller,
/// negative or undefined values as their plain number text; `MoneyRoundedFormat` is the
/// compact form with at most two decimals and whole numbers below a thousand.
class MoneyFormatScript {
 public:
  static std::string MoneyFormat(float value, int decimalPlaces, NumberCulture culture = {});
  /// Integers and doubles are taken to single precision first; unsigned 64-bit values by way
  /// of double, as the balances are.
  template <typename N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, float> &&
           !std::is_same_v<N, bool>) static std::string
      MoneyFormat(N value, int decimalPlaces, NumberCulture culture = {}) {
    return MoneyFormat(ToSingle(value), decimalPlaces, culture);
  }

  static std::string MoneyRoundedFormat(float value, NumberCulture culture = {});
  template <typename N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, float> &&
           !std::is_same_v<N, bool>) static std::string
      MoneyRoundedFormat(N value, NumberCulture culture = {}) {
    return MoneyRoundedFormat(ToSingle(value), culture);
  }

  /// The suffix of a thousand-power k (1 to 7); empty outside that range.
  static const char* Suffix(int k);

 private:
  template <typename N>
  static float ToSingle(N value) {
    if constexpr (std::is_same_v<N, uint64_t> || std::is_same_v<N, unsigned long long>) {
      return static_cast<float>(static_cast<double>(value));
    } else {
      return static_cast<float>(value);
    }
  }
};

}  // namespace game
