/*
 * Follows towels by count through the shipped first shelter: on the table, in the player's carry
 * and in the whole world. One test steers the player from table to basket, the other restarts the
 * game and compares the pile. Expected counts hang on game time, so changing a step or a route
 * shifts them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "play/Steering.h"

namespace {

/// The first shelter's towel run, played with the stick: fresh towels pile up on the laundry
/// table, the player fetches them and drops them into the basket at the showers.
class TowelRun : public play::Steering {
 protected:
  game::Carry& carry() { return *Find("Player").GetComponent<game::Carry>(); }
  game::SpawnAndStack& towels() { return *Find("Towels").GetComponent<game::SpawnAndStack>(); }
};

TEST_F(TowelRun, ThePlayerFetchesTowelsFromTheTableAndDropsThemIntoTheBasket) {
  BootShipped("FlopHouse1");
  // Towels at 0, 2, 4, 6 and 8 seconds make 5.
  Step(9);
  EXPECT_NEAR(towels().Count(), 5, 1) << "one towel at once and one every two seconds";

  ASSERT_TRUE(WalkTo({0, 0, 7.8f}));
  int before = towels().Count();
  ASSERT_TRUE(WalkTo({-3.3f, 0, 9.2f}));
  Step(1);
  EXPECT_EQ(carry().count(), 4) << "as many as the carry holds";
  EXPECT_EQ(carry().CarryingTag->Name(), "Towel");
  int left = towels().Count();
  // Had 5 been counted in the aisle, at most 3 may be left: 5 less 4 taken, plus up to 2 refills.
  EXPECT_LE(left, before - 4 + 2)
      << "the four carried came off the table, which refills while the player walks";

  ASSERT_TRUE(WalkTo({0.5f, 0, 8.8f}));
  Step(1.5);
  EXPECT_TRUE(carry().isEmpty()) << "every towel went into the basket";
  EXPECT_EQ(carry().currentArea, "Shower");
  Step(1);
  EXPECT_EQ(world->FindAll<game::CarryingObject>().size(), static_cast<size_t>(towels().Count()))
      << "the basket keeps no towel and none was lost on the way";

  ASSERT_TRUE(WalkTo({0, 0, 6}));
  EXPECT_GE(towels().Count(), left) << "the table went on filling meanwhile";
}

TEST_F(TowelRun, TowelsOnTheTableOutlastAQuitAndAreNotDoubled) {
  BootShipped("FlopHouse1");
  Step(5);
  int before = towels().Count();
  ASSERT_GT(before, 0);
  Restart("FlopHouse1");
  // Two frames are too short for a second refill, so 3 saved towels must give exactly 4.
  StepFrames(2);
  EXPECT_EQ(towels().Count(), before + 1) << "the saved towels, and the first of the new run's refills";
  EXPECT_EQ(world->FindAll<game::CarryingObject>().size(), static_cast<size_t>(before + 1));
}

}  // namespace
