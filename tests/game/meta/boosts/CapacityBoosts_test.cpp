/*
 * Checks that capacity boosts handed out through the world's services reach the Carry of the live
 * player, and that the crew boost is granted once per shelter. Each test boots FlopHouse1, steps
 * once, and then moves on with LoadSceneByOffset while keeping its reference to the feature, so
 * the features have to outlive the scene they were first used in.
 */
#include "game/meta/boosts/CapacityBoosts.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/kit/boosts/PlayerBoostFeature.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class CapacityBoosts : public support::GameFixture {
 protected:
  // Looked up afresh on each call, because a shelter change can put another Player in place; do
  // not keep the reference across a load.
  Carry& PlayerCarry() { return *Find("Player").GetComponent<Carry>(); }
};

TEST_F(CapacityBoosts, GrantedCapacityReachesTheLivePlayerAfterAShelterChangeAndTokenBoostsAreSpent) {
  BootShipped("FlopHouse1");
  Step(1);
  auto& granted = *world->services.Get<PlayerCapacityBoostFeature>();
  const int before = PlayerCarry().MaxCapacity();
  granted.GiveBoost(2);
  EXPECT_EQ(PlayerCarry().MaxCapacity(), before + 2);

  auto& boosts = *world->services.Get<PlayerBoostFeature>();
  boosts.AddBoost(PlayerBoostType::CarryCapacity, 1);
  EXPECT_EQ(PlayerCarry().MaxCapacity(), before + 3) << "a carry-capacity boost becomes carry capacity";
  EXPECT_FLOAT_EQ(boosts.GetBoost(PlayerBoostType::CarryCapacity), 0);

  ASSERT_TRUE(world->services.Get<SceneFeature>()->LoadSceneByOffset(+1));
  Step(1);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse2");
  // The base is read again in the new shelter, so the exact +3 below cannot hide a leftover from
  // the first one.
  const int there = PlayerCarry().MaxCapacity();
  granted.GiveBoost(3);
  EXPECT_EQ(PlayerCarry().MaxCapacity(), there + 3) << "the shelter left behind spends nothing";
}

TEST_F(CapacityBoosts, TheCrewBoostIsGrantedOncePerShelter) {
  BootShipped("FlopHouse1");
  Step(1);
  auto& crew = *world->services.Get<WorkerCapacityBoostFeature>();
  int heard = 0;
  crew.OnBoostGranted.Add([&] { ++heard; });
  crew.GiveBoost();
  crew.GiveBoost();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(crew.IsBoostGranted());
  ASSERT_TRUE(world->services.Get<SceneFeature>()->LoadSceneByOffset(+1));
  Step(1);
  EXPECT_FALSE(crew.IsBoostGranted()) << "the grant belongs to the shelter it was made in";
}

}  // namespace
}  // namespace game
