/*
 * Covers the number, vector, position and naming helpers, mostly as plain calls compared with
 * worked values. The real-time delay is the exception: it needs a component whose coroutine is
 * resumed by world steps.
 */
#include "game/kit/helpers/NumbersExtended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/World.h"
#include "game/kit/helpers/PositionsCalculator.h"
#include "game/kit/helpers/TransformExtension.h"
#include "game/kit/helpers/Vector_PLUS.h"

namespace game {
namespace {

/// Waits a designer's number of seconds through the real-time delay.
class Waiter : public engine::Component {
 public:
  // Set only after the wait has resumed, so it tells whether the delay is over.
  bool done = false;
  engine::Routine WaitFor(float seconds) {
    co_await NumbersExtended::AsyncWait(world(), seconds);
    done = true;
  }
  static void Describe(engine::Schema<Waiter>& waiter) { waiter.Base<engine::Component>(); }
};

TEST(NumbersExtendedTest, WaitsShortenOnlyAboveNormalSpeedAndLastAtLeastAMillisecond) {
  struct Case {
    float seconds;
    float timeScale;
    int ms;
  };
  const float infinity = std::numeric_limits<float>::infinity();
  // The time is divided by the scale only above 1: 2.5 s stay 2500 ms at 0.5 or 0 and become 1250
  // at 2. Zero, negative, infinite and NaN inputs give 1 ms, and 1e9 s is capped at the largest
  // int.
  const Case cases[] = {
      {0, 1, 1},          {-3, 1, 1},
      {0.0004f, 1, 1},    {2.5f, 1, 2500},
      {2.5f, 0.5f, 2500}, {2.5f, 0, 2500},
      {2.5f, 2, 1250},    {infinity, 1, 1},
      {NAN, 1, 1},        {1e9f, 1, std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumbersExtended::ToTime_ms(c.seconds, c.timeScale), c.ms) << c.seconds << " at " << c.timeScale;
  }
  engine::World world;
  world.time.timeScale = 4;
  // This overload takes the scale from the world: 1000 / 4 = 250.
  EXPECT_EQ(NumbersExtended::ToTime_ms(world, 1), 250);
}

TEST(NumbersExtendedTest, TheDelayRunsOnRealTimeAlsoWhileTheGameIsPaused) {
  engine::World world;
  world.time.timeScale = 0;
  auto& waiter = world.CreateObject("Waiter").AddComponent<Waiter>();
  auto wait = waiter.WaitFor(0.5f);
  // Twenty steps are 0.4 s, short of the 0.5 s wait; the six below bring it to 0.52 s. A time
  // scale of 0 must not hold it back.
  for (int i = 0; i < 20; ++i) world.Step(0.02f);
  EXPECT_FALSE(waiter.done);
  for (int i = 0; i < 6; ++i) world.Step(0.02f);
  EXPECT_TRUE(waiter.done);
}

TEST(NumbersExtendedTest, RoundingGoesHalfAwayFromZero) {
  // 250 / 100 = 2.5 rounds to 3, giving 300; the negative case mirrors it, while 2.49 goes down to
  // 2.
  EXPECT_EQ(NumbersExtended::RoundToNearest(250, 100), 300);
  EXPECT_EQ(NumbersExtended::RoundToNearest(-250, 100), -300);
  EXPECT_EQ(NumbersExtended::RoundToNearest(249, 100), 200);
  EXPECT_EQ(NumbersExtended::RoundToNearest(12, 5), 10);
  EXPECT_FLOAT_EQ(NumbersExtended::RoundToNearest(7.5f, 5.0f), 10);
  EXPECT_FLOAT_EQ(NumbersExtended::RoundToNearest(-7.5f, 5.0f), -10);
  // A step of zero gives NaN for floats, but the integer form returns 0, since an integer division
  // by zero has no defined result.
  EXPECT_TRUE(std::isnan(NumbersExtended::RoundToNearest(250.0f, 0.0f)));
  EXPECT_EQ(NumbersExtended::RoundToNearest(250, 0), 0);
}

TEST(VectorHelpersTest, CirclePointsGoRoundFromPlusX) {
  EXPECT_TRUE(Vector_PLUS::GenerateCirclePoints(0, 1, engine::Quat(1, 0, 0, 0)).empty());
  auto square = Vector_PLUS::GenerateCirclePoints(4, 1, engine::Quat(1, 0, 0, 0));
  // Four points lie a quarter turn apart, going from +x towards +y.
  const engine::Vec3 expected[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
  ASSERT_EQ(square.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_LT(glm::length(square[i] - expected[i]), 1e-5f) << i;

  // Turned a quarter round y, the first point lies on -z.
  auto turned = Vector_PLUS::GenerateCirclePoints(2, 2, engine::QuatFromEuler({0, 90, 0}));
  // The unturned first point is (2, 0, 0) at radius 2; 90 degrees round y carry it to (0, 0, -2).
  EXPECT_LT(glm::length(turned[0] - engine::Vec3(0, 0, -2)), 1e-5f);

  // A fixed seed repeats the same points on each run.
  engine::Random random(7);
  for (int i = 0; i < 20; ++i) {
    engine::Vec3 point = Vector_PLUS::RandomPointOnCircle(random, 3);
    EXPECT_NEAR(glm::length(point), 3, 1e-5f);
    EXPECT_EQ(point.z, 0);
  }
  EXPECT_EQ(Vector_PLUS::WithY({1, 2, 3}, 9), engine::Vec3(1, 9, 3));
}

TEST(VectorHelpersTest, BehindIsAgainstTheTargetsForwardAndNeverAtItsPlace) {
  engine::World world;
  engine::Transform& target = world.CreateObject("Target").transform();
  engine::Transform& other = world.CreateObject("Other").transform();
  target.SetPosition({1, 0, 1});
  other.SetPosition({1, 0, 1});
  // At the same place there is no direction to compare, and the answer is false.
  EXPECT_FALSE(PositionsCalculator::IsBehindTarget(target, other));
  other.SetPosition({1, 0, -3});
  EXPECT_TRUE(PositionsCalculator::IsBehindTarget(target, other));
  other.SetPosition({1, 0, 4});
  EXPECT_FALSE(PositionsCalculator::IsBehindTarget(target, other));
  // The other object stays at z = 4; turning the target to face -z is enough to put it behind.
  target.SetEulerAngles({0, 180, 0});
  EXPECT_TRUE(PositionsCalculator::IsBehindTarget(target, other));
}

TEST(VectorHelpersTest, UnifiedNamesWalkUpAsFarAsAsked) {
  engine::World world;
  engine::Object& room = world.CreateObject("Room");
  engine::Object& shelf = world.CreateObject("Shelf", &room.transform());
  engine::Object& box = world.CreateObject("Box", &shelf.transform());
  // Without a limit the path goes up to the root. A number counts the parents to include, so 0
  // gives the bare name, and 5 stops at the root after two.
  EXPECT_EQ(TransformExtension::GetUnifiedName(box), "Room/Shelf/Box");
  EXPECT_EQ(TransformExtension::GetUnifiedName(box, 0), "Box");
  EXPECT_EQ(TransformExtension::GetUnifiedName(box, 1), "Shelf/Box");
  EXPECT_EQ(TransformExtension::GetUnifiedName(box, 5), "Room/Shelf/Box");
  EXPECT_EQ(TransformExtension::GetUnifiedName(room), "Room");
}

}  // namespace
}  // namespace game
