/*
 * Checks that changing the game speed keeps the physics step in proportion and that a skip ends by
 * itself. Speed and step are read straight from the world's time after each call, and the skip is
 * measured by stepping frames of real time.
 */
#include "game/framework/timers/TimeScaleFeature.h"

#include <gtest/gtest.h>

#include "game/framework/timers/FeatureWorld.h"

namespace game {
namespace {

class TimeScaleFeatureTest : public testing::Test {
 protected:
  support::FeatureWorld game;
  TimeScaleFeature& speed = game.Make<TimeScaleFeature>();
  engine::Time& time = game.world.time;
};

TEST_F(TimeScaleFeatureTest, FixedStepShrinksOnlyForSlowMotion) {
  struct Case {
    float scale;
    float fixedStep;
  };
  // Below speed one the step is 0.02 s times the scale: 0.5 gives 0.01 and 0.25 gives 0.005.
  // Faster speeds keep 0.02, and so does 0, which would otherwise give a step of no length.
  for (Case each : {Case{0.5f, 0.01f}, Case{0.25f, 0.005f}, Case{1, 0.02f}, Case{2, 0.02f}, Case{0, 0.02f}}) {
    speed.ChangeTimeScale(each.scale);
    EXPECT_EQ(time.timeScale, each.scale);
    EXPECT_FLOAT_EQ(time.fixedDeltaTime, each.fixedStep) << each.scale;
  }
  speed.ResetTimeScale();
  EXPECT_EQ(time.timeScale, 1);
  EXPECT_FLOAT_EQ(time.fixedDeltaTime, 0.02f);

  // Doubling and halving build on the current scale: 1 goes to 2 and 4, then back through 2 and 1
  // to 0.5.
  speed.DoubleTimeScale();
  speed.DoubleTimeScale();
  EXPECT_EQ(time.timeScale, 4);
  speed.DivideTimeScale();
  speed.DivideTimeScale();
  speed.DivideTimeScale();
  EXPECT_EQ(time.timeScale, 0.5f);
  EXPECT_FLOAT_EQ(time.fixedDeltaTime, 0.01f);
}

TEST_F(TimeScaleFeatureTest, SkipRunsTenfoldForSixRealSecondsThenRestoresSpeedOne) {
  speed.Skip10m();
  EXPECT_EQ(time.timeScale, 10);
  // Thirty frames of 0.1 s are 3 real seconds, which at tenfold speed make 30 seconds of game
  // time.
  game.Step(0.1f, 30);
  EXPECT_NEAR(game.world.time.time, 30.0, 1e-3);
  speed.ChangeTimeScale(3);  // whatever is set meanwhile gives way when the skip ends
  // Brings the real time to 6.1 s. The extra frame gets past the six-second mark in spite of
  // rounding, and the scale of 3 does not shift that moment.
  game.Step(0.1f, 31);
  EXPECT_EQ(time.timeScale, 1);
  EXPECT_FLOAT_EQ(time.fixedDeltaTime, 0.02f);
}

}  // namespace
}  // namespace game
