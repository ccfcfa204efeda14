/*
 * Runs the speed boost feature in a bare FeatureWorld, without the shipped game, and drives its
 * clock by hand through UpdateTimer. The tests follow a timed ride from start to end, the
 * permanent boost that overrides timed ones, and the corner timer that mirrors the ride. Saving is
 * checked by injecting the same world's services into a second feature, which can then learn the
 * first one's state only through them.
 */
#include "game/meta/boosts/SpeedBoostFeature.h"

#include <gtest/gtest.h>

#include "../../framework/timers/FeatureWorld.h"
#include "engine/ui/Label.h"
#include "game/meta/boosts/SpeedBoostControllers.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using support::FeatureWorld;

class SpeedBoost : public testing::Test {
 protected:
  SpeedBoostFeature& Make() {
    auto& feature = world.Make<SpeedBoostFeature>();
    feature.Initialize();
    return feature;
  }
  FeatureWorld world;
};

TEST_F(SpeedBoost, ATimedRideIsReplacedNotExtendedAndEndsAtZeroWithTheVehicleOff) {
  SpeedBoostFeature& boost = Make();
  std::vector<int> types;
  int finished = 0;
  boost.OnBoostStateChangedAction.Add([&](int type) { types.push_back(type); });
  boost.OnTimerFinishedAction.Add([&] { ++finished; });
  boost.StartSpeedBoost(60, 2);
  boost.UpdateTimer(20);
  // At this point 40 of the 60 seconds are left. The new ride sets the time to 30 instead of
  // adding up to 70, and since the type stays 2 the state event is not raised again.
  boost.StartSpeedBoost(30, 2);
  EXPECT_FLOAT_EQ(boost.GetRemainingTime(), 30);
  boost.UpdateTimer(0);
  EXPECT_FLOAT_EQ(boost.GetRemainingTime(), 30) << "a stopped game time does not drain the ride";
  boost.UpdateTimer(31);
  // One entry for the start and one for the end: 31 seconds overrun the 30 left, and the type
  // falls back to 0.
  EXPECT_EQ(types, (std::vector<int>{2, 0}));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(boost.GetPreviousType(), 2);
}

TEST_F(SpeedBoost, WhilePermanentATimedOfferChangesNothingAndARestartKeepsTheScooter) {
  SpeedBoostFeature& boost = Make();
  boost.GivePermaBoostState();
  boost.StartSpeedBoost(60, 3);
  EXPECT_EQ(boost.SpeedBoostType(), 1) << "the barrel or trolley must not replace the scooter kept for good";
  EXPECT_FLOAT_EQ(boost.GetRemainingTime(), SpeedBoostFeature::PermaBoostSeconds);
  boost.UpdateTimer(2 * SpeedBoostFeature::PermaBoostSeconds);
  EXPECT_EQ(boost.SpeedBoostType(), 1);

  // This second feature is injected but never initialized, so LoadSpeedBoostState alone has to
  // bring the permanent state back and announce it.
  SpeedBoostFeature again;
  world.world.services.Inject(&again);
  int perma = 0;
  again.OnPermaBoost.Add([&] { ++perma; });
  again.LoadSpeedBoostState();
  EXPECT_EQ(perma, 1);
  EXPECT_TRUE(again.IsPermaBoost());
  EXPECT_EQ(again.SpeedBoostType(), 1);
}

TEST_F(SpeedBoost, ASavedRideComesBackWithItsTimeAndAFreshPlayerFileHasNone) {
  {
    SpeedBoostFeature& boost = Make();
    EXPECT_EQ(boost.SpeedBoostType(), 0);
    boost.StartSpeedBoost(42.5f, 3);
    boost.ResumeState(true);
  }
  SpeedBoostFeature restored;
  world.world.services.Inject(&restored);
  restored.LoadSpeedBoostState();
  EXPECT_FLOAT_EQ(restored.GetRemainingTime(), 42.5f);
  EXPECT_EQ(restored.SpeedBoostType(), 3);
  EXPECT_TRUE(restored.IsBoostActive());
}

TEST_F(SpeedBoost, TheCornerTimerShowsATimedRideAndNeverTheScooterKeptForGood) {
  SpeedBoostFeature& boost = Make();
  engine::Object* corner = world.world.Find("SpeedBoost Corner");
  ASSERT_NE(corner, nullptr) << "the feature places its corner timer";
  engine::Transform* card = corner->transform().Find("CornerTimer_SpeedBoost");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->object().activeSelf()) << "hidden at first";
  boost.StartSpeedBoost(60, 1);
  boost.UpdateTimer(1);
  EXPECT_TRUE(card->object().activeSelf());
  EXPECT_EQ(card->Find("Time")->object().GetComponent<engine::Label>()->text, "00:59");
  // 1 + 59 uses up the 60 seconds exactly, so the ride ends at zero and not only below it.
  boost.UpdateTimer(59);
  EXPECT_FALSE(card->object().activeSelf()) << "the end of the ride hides it";
  boost.GivePermaBoostState();
  world.Step(1.0f / 60);
  EXPECT_FALSE(card->object().activeSelf()) << "a permanent boost shows no timer";
}

TEST(SpeedBoostTimer, TheCornerTextShowsMinutesAndSecondsAndDropsTheHours) {
  // 75 is 1 × 60 + 15. In the next case 3725 is 1 h 2 min 5 s, and the hour is left out, giving
  // 02:05.
  EXPECT_EQ(SpeedBoostTimerController::FormatTime(75), "01:15");
  EXPECT_EQ(SpeedBoostTimerController::FormatTime(3725), "02:05");
  EXPECT_EQ(SpeedBoostTimerController::FormatTime(0), "00:00");
}

}  // namespace
}  // namespace game
