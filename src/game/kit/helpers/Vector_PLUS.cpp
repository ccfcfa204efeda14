/*
 * Places points on a circle by cosine and sine, evenly spaced or at one random angle.
 */
#include "game/kit/helpers/Vector_PLUS.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace game {

std::vector<engine::Vec3> Vector_PLUS::GenerateCirclePoints(int n, float r, engine::Quat rotation) {
  std::vector<engine::Vec3> points;
  // A negative count cast to size_t would ask reserve for a huge size.
  if (n <= 0) return points;
  points.reserve(static_cast<size_t>(n));
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  for (int i = 0; i < n; ++i) {
    // Dividing by n rather than n - 1 keeps the last point off the first: n = 4 gives 0, 90, 180
    // and 270 degrees.
    float angle = static_cast<float>(i) * kTurn / static_cast<float>(n);
    points.push_back(rotation * engine::Vec3(r * std::cos(angle), r * std::sin(angle), 0));
  }
  return points;
}

engine::Vec3 Vector_PLUS::RandomPointOnCircle(engine::Random& random, float R) {
  float angle = random.Range(0.0f, 2.0f) * std::numbers::pi_v<float>;
  return {R * std::cos(angle), R * std::sin(angle), 0};
}

}  // namespace game
