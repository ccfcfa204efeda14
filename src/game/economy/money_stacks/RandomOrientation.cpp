/*
 * Turns three random numbers into a random rotation and returns it as Euler angles in degrees.
 */
#include "game/economy/money_stacks/RandomOrientation.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace game {

engine::Vec3 RandomOrientationAngles(engine::Random& random) {
  // Three uniform numbers make a uniformly distributed unit quaternion (Shoemake).
  float u1 = random.NextFloat01();
  float u2 = random.NextFloat01() * 2 * std::numbers::pi_v<float>;
  float u3 = random.NextFloat01() * 2 * std::numbers::pi_v<float>;
  // The squares of a and b add up to 1, which gives the quaternion below its unit length.
  float a = std::sqrt(1 - u1);
  float b = std::sqrt(u1);
  engine::Quat rotation(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3));
  engine::Vec3 angles = engine::EulerFromQuat(rotation);
  for (int axis = 0; axis < 3; ++axis) {
    // The remainder keeps its sign, so a negative one needs a full turn added: -450 becomes -90
    // and then 270.
    angles[axis] = std::fmod(angles[axis], 360.0f);
    if (angles[axis] < 0) angles[axis] += 360.0f;
  }
  return angles;
}

}  // namespace game
