/*
 * Stateless arithmetic on 64-bit integers and floats; the power and the range mapping hold their
 * results at a limit.
 */
#include "game/framework/utils/MathExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

int64_t MathExtension::Clamp(int64_t value, int64_t min, int64_t max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int MathExtension::LongToSortingInt(int64_t value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

int64_t MathExtension::PositivePow(int64_t value, int64_t power) {
  // Tested before the power, so a value below 2 comes back even for a power of 0: (0, 0) gives 0,
  // while (5, 0) gives 1.
  if (value < 2 || power == 1) return value;
  if (power <= 0) return 1;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t result = 1;
  for (int64_t i = 0; i < power; ++i) {
    // Dividing the limit detects an overflow before the multiplication would cause it. As the
    // value is at least 2, the loop ends within 63 steps however large the power.
    if (result > kMax / value) return kMax;
    result *= value;
  }
  return result;
}

float MathExtension::UnitIntervalRange(float stageStartRange, float stageFinishRange, float newStartRange,
                                       float newFinishRange, float floatingValue) {
  float span = stageFinishRange - stageStartRange;
  // A falling stage range works too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
  float t = span == 0.0f ? 0.0f : std::clamp((floatingValue - stageStartRange) / span, 0.0f, 1.0f);
  return newStartRange + (newFinishRange - newStartRange) * t;
}

float MathExtension::GetSquareDiagonal(float a, float b, float y1, float y2) {
  float width = std::abs(a) + std::abs(b);
  float height = std::abs(y1) + std::abs(y2);
  return std::sqrt(width * width + height * height);
}

}  // namespace game
