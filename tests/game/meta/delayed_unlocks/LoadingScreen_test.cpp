/*
 * Runs the loading screen feature in a bare world with no tutorial and checks that its cover
 * object appears, removes itself and asks for the offline income once.
 */
#include "game/meta/delayed_unlocks/LoadingScreen.h"

#include <gtest/gtest.h>

#include "../../framework/timers/FeatureWorld.h"
#include "game/meta/special_offers/SituationalShowFeature.h"

namespace game {
namespace {

struct CountingIncome : IOfflineIncomeStart {
  void CalculateOfflineIncome() override { ++measured; }
  int measured = 0;
};

TEST(LoadingScreen, WithoutATutorialInTheSceneItStillEndsStartsTheOffersStepAndGoes) {
  support::FeatureWorld world;
  CountingIncome income;
  // Bound before Initialize, so that the request made during loading reaches this counter.
  world.world.services.Bind<IOfflineIncomeStart>(&income);
  world.Make<SituationalShowFeature>();
  auto& loading = world.Make<LoadingScreenFeature>();
  loading.Initialize();
  world.Step(1.0f / 60);
  ASSERT_NE(world.world.Find("LoadingScreen"), nullptr);
  world.Step(0.1f, 20);
  EXPECT_EQ(world.world.Find("LoadingScreen"), nullptr) << "the cover removes itself";
  EXPECT_EQ(income.measured, 1) << "the time away is measured once";
}

}  // namespace
}  // namespace game
