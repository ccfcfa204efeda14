#include "engine/core/Maths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(SmoothDampTest, ClosesInWithoutOvershootAndAPausedStepChangesNothing) {
  Vec3 velocity(0);
  Vec3 position(0);
  const Vec3 target(10, 0, 0);
  for (int frame = 0; frame < 120; ++frame) {
    position = SmoothDamp(position, target, velocity, 0.25f, 1.0f / 60);
    EXPECT_LE(position.x, 10.0f);
  }
  EXPECT_NEAR(position.x, 10, 0.01f);

  // Smoothing time equal to the step, as the bots use it, with a step of 0 (paused).
  Vec3 held = SmoothDamp(Vec3(1, 2, 3), target, velocity, 0, 0);
  EXPECT_EQ(held, Vec3(1, 2, 3));
  EXPECT_FALSE(std::isnan(velocity.x));
  Vec3 moved = SmoothDamp(Vec3(0), target, velocity, 1.0f / 60, 1.0f / 60);
  EXPECT_GT(moved.x, 5);
  EXPECT_FALSE(std::isnan(moved.x));
}

}  // namespace
}  // namespace engine
