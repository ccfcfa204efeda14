#pragma once

#include <cstdint>

namespace game {

/// Whole-number and range helpers of the framework.
class MathExtension {
 public:
  static int64_t Clamp(int64_t value, int64_t min, int64_t max);
  /// -1, 0 or 1 by the sign.
  static int LongToSortingInt(int64_t value);
  /// `value` to the power `power` for values of at least 2; `value` itself below 2 or for a power
  /// of 1, and 1 for a power <= 0. Stops at the largest 64-bit value instead of wrapping.
  static int64_t PositivePow(int64_t value, int64_t power);
  /// Maps `floatingValue` from the stage range onto the new range, clamped to its ends; the new
  /// start when the stage range is empty.
  static float UnitIntervalRange(float stageStartRange, float stageFinishRange, float newStartRange,
                                 float newFinishRange, float floatingValue);
  /// The diagonal of a rectangle whose sides are |a| + |b| and |y1| + |y2|.
  static float GetSquareDiagonal(float a, float b, float y1, float y2);
};

}  // namespace game
