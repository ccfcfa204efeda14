#pragma once

namespace game {

/// The gem price by progress that the timed events share: 4, 3, 2 or 1 gems as the value
/// covers less than a quarter, half, three quarters, or more, of the maximum.
class PriceCalculator {
 public:
  static int PriceCalculate(float value, float maxValue);
  static int PriceCalculate(int value, int maxValue) {
    return PriceCalculate(static_cast<float>(value), static_cast<float>(maxValue));
  }
};

}  // namespace game
