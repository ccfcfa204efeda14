/*
 * Converts seconds into whole milliseconds and rounds numbers to a multiple. The waits come down
 * to the first ToTime_ms, with the others supplying the world's time scale and wrapping the
 * result; the integer rounding goes through the float one.
 */
#include "game/kit/helpers/NumbersExtended.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"

namespace game {

int NumbersExtended::ToTime_ms(float seconds, float timeScale) {
  // 2 s gives 1000 ms at scale 2 but 2000 ms at scale 0.5, as the divisor is held at 1 or more,
  // which also rules out dividing by zero when the scale is 0.
  float ms = seconds * 1000.0f / std::max(timeScale, 1.0f);
  // An endless wait wraps to the lowest int, as the conversion always did, and so ends after
  // the one-millisecond floor.
  int whole = std::isinf(ms) && ms > 0 ? std::numeric_limits<int>::lowest() : engine::SaturatingCast<int>(ms);
  // Lifts zero, negative and sub-millisecond waits to 1.
  return std::max(whole, 1);
}

int NumbersExtended::ToTime_ms(const engine::World& world, float seconds) {
  return ToTime_ms(seconds, world.time.timeScale);
}

engine::Wait NumbersExtended::AsyncWait(const engine::World& world, float seconds) {
  return engine::RealMilliseconds(ToTime_ms(world, seconds));
}

float NumbersExtended::RoundToNearest(float value, float multiple) {
  // For -250 and a multiple of 100 the quotient is -2.5, which rounds to -3 and returns -300.
  float quotient = value / multiple;
  auto rounded = static_cast<float>(engine::RoundHalfAwayFromZero(static_cast<double>(quotient)));
  return rounded * multiple;
}

int NumbersExtended::RoundToNearest(int value, int multiple) {
  return engine::SaturatingCast<int>(RoundToNearest(static_cast<float>(value), static_cast<float>(multiple)));
}

}  // namespace game
