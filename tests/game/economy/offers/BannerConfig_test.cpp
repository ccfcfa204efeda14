/*
 * Checks the timing numbers and texts of an offer's settings, then how offers behave when they
 * hold the same settings object. The first two tests need only a BannerConfig; the third puts
 * components into a bare engine world and never steps it. Spree progress is read through one offer
 * after another has changed it, which shows that the level lives in the shared asset.
 */
#include "game/economy/offers/BannerConfig.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "game/economy/offers/RewardedVideoConfig.h"

namespace {

using game::BannerConfig;

TEST(BannerConfig, SpreeDurationsGrowByShrinkingStepsRoundedDownToFiveSeconds) {
  BannerConfig config;
  // The gain per level runs 60, 50, 40, 30, 20 and then stays at 10, so level 2 gives 60 + 60 + 50
  // = 170.
  const std::vector<int> expected = {60, 120, 170, 210, 240, 260, 270, 280, 290, 300, 310};
  for (int level = 0; level <= 10; ++level)
    EXPECT_EQ(config.CalculateSpreeDuration(level), expected[level]) << level;
  EXPECT_EQ(config.CalculateSpreeDuration(-3), 60);
  config.TimerIncreasePerSpree = 0;
  EXPECT_EQ(config.CalculateSpreeDuration(3), 60) << "no step per spree adds nothing, and is defined";
}

TEST(BannerConfig, TimerTextsAreWholeMinutesOrMinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Seconds are padded to two digits, so 65 ends in 05, and are left out when they are zero.
  for (Case c :
       {Case{60, "1 min"}, Case{170, "2 m 50 s"}, Case{240, "4 min"}, Case{65, "1 m 05 s"}, Case{0, "0 min"}})
    EXPECT_EQ(BannerConfig::TimerToString(c.seconds), c.text) << c.seconds;
}

TEST(RewardedVideoConfig, OffersSharingAnAssetShareTheSpreeAndDescribeThemselvesForReports) {
  engine::World world;
  auto asset = std::make_shared<BannerConfig>();
  auto& a = world.CreateObject("Speed Offer").AddComponent<game::RewardedVideoConfig>();
  auto& b = world.CreateObject("Other").AddComponent<game::RewardedVideoConfig>();
  a.config = asset;
  b.config = asset;
  a.IncreaseSpree();
  EXPECT_EQ(b.SpreeLevel(), 0) << "only an offer that may spree climbs";
  asset->CanSpree = true;
  a.IncreaseSpree();
  a.IncreaseSpree();
  EXPECT_EQ(b.SpreeLevel(), 2);
  EXPECT_TRUE(b.SpreeUse());
  // Level 2 stands for 170 seconds, and level 1 before it for 120.
  EXPECT_EQ(b.CalculateCurrentDuration(), 170);
  EXPECT_EQ(b.CalculatePreviousDuration(), 120);

  a.RV_Details = "reward: 5";
  a.SetTimerDescription(90);
  a.SetMoneyDescription(250);
  EXPECT_EQ(a.DescriptionText(), "+$250");
  EXPECT_EQ(a.locationDetailed(), "reward: 5 time: 90 spreeLevel: 2 currency cost:3 |+$250");

  auto& bare = world.CreateObject("Bare").AddComponent<game::RewardedVideoConfig>();
  EXPECT_EQ(bare.CurrencyCost(), 3) << "an offer without an asset gets one with the defaults";
  EXPECT_EQ(bare.locationDetailed(), " currency cost:3 |");
}

}  // namespace
