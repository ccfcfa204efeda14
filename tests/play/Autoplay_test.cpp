// The autoplayer's goals on the shipped game: it crosses between the shelters by their exit
// pads, answers the idle warning, and owns up when it has nothing to do.
#include <gtest/gtest.h>

#include "autoplay/Autoplayer.h"
#include "support/GameFixture.h"

namespace {

class Autoplay : public support::GameFixture {
 protected:
  autoplay::Report Play(double seconds, double stuckSeconds = 60) {
    autoplay::Autoplayer::Options options;
    options.gameSeconds = seconds;
    options.stuckSeconds = stuckSeconds;
    autoplay::Autoplayer player(*this, options);
    return player.Play([] { return 0; });
  }
};

TEST_F(Autoplay, CollectsMoneyAndBuysTheFirstPads) {
  BootShipped();
  std::vector<std::string> visited;
  autoplay::Autoplayer::Options options;
  options.gameSeconds = 20;
  options.onMoment = [&](const std::string& moment) { visited.push_back(moment); };
  autoplay::Autoplayer player(*this, options);
  autoplay::Report report = player.Play([] { return 0; });
  EXPECT_FALSE(report.stuck);
  EXPECT_EQ(report.frames, 20 * 60);
  EXPECT_GE(report.padsFilled, 2);
  std::vector<std::string> expected = {"001-start", "002-FlopHouse1", "003-filled_Bench_Pad"};
  ASSERT_GE(visited.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(visited.begin(), visited.begin() + 3), expected);
}

TEST_F(Autoplay, TapsAwayTheIdleWarningAndPlaysOn) {
  BootShipped("FlopHouse1");
  Step(61);
  ASSERT_NE(world->Find("AFK_Warning"), nullptr) << "a minute without input brings the warning up";
  autoplay::Report report = Play(10);
  EXPECT_EQ(world->Find("AFK_Warning"), nullptr);
  EXPECT_GE(report.padsFilled, 1) << "the game goes on after the tap";
}

TEST_F(Autoplay, StopsAndSaysSoWhenNothingCanBeDone) {
  BootShipped("Demo");
  autoplay::Report report = Play(30, 5);
  EXPECT_TRUE(report.stuck);
  EXPECT_LT(report.gameSeconds, 6);
  EXPECT_EQ(report.lastGoal, "none");
}

}  // namespace
