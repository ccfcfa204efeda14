// The kitchen's meal counter in the first shelter: every hobo let into the kitchen takes a meal
// from it on the way to a stool, nobody is let in while it is empty, the player carries meals
// over from the stove, and a hired courier brings them once it has run out.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/economy/buy_pads/BuyController.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/StackManager.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"
#include "play/Steering.h"

namespace {

// The helpers look their object up in the world again on each call, so the fixture holds no
// pointer of its own that a boot or a step could leave stale. The tests read the counter's stock
// through the dispenser, the waiting hobos through the zone's queue and the seated ones through
// the two stools.
class MealCounter : public play::Steering {
 protected:
  // Several dispensers may share this type, so the one wanted is told apart by its parent's name.
  // When none matches, the failure is recorded and the first dispenser is returned only because a
  // reference must be; the world has to hold at least one.
  game::ObjectDispenserPreEventPoint& point() {
    for (auto* found : world->FindAll<game::ObjectDispenserPreEventPoint>(true)) {
      if (found->transform().parent()->object().name == "Meal Counter") return *found;
    }
    ADD_FAILURE() << "no meal counter";
    return *world->FindAll<game::ObjectDispenserPreEventPoint>(true).front();
  }
  game::StackManager& counter() { return *point().StackManager; }
  game::Event& zone() { return *Find("Kitchen Zone").GetComponent<game::Event>(); }
  // One busy stool is enough, so a true result does not say which of the two is taken.
  bool Eating() {
    for (const char* stool : {"Stool 1", "Stool 2"}) {
      if (Find(stool).GetComponent<game::EventPoint>()->ActorIsWorking) return true;
    }
    return false;
  }
  // Brings a pad in through its own Load instead of having the player pay at it, then runs two
  // frames before the caller checks the outcome.
  void Restore(const std::string& pad) {
    for (auto* controller : world->FindAll<game::BuyController>(true)) {
      if (controller->object().name == pad) controller->Load();
    }
    StepFrames(2);
  }
};

TEST_F(MealCounter, NobodyEatsWhileItIsEmptyAndThePlayerCarriesMealsOverFromTheStove) {
  BootShipped("FlopHouse1");
  for (auto* room : world->FindAll<game::RoomController>(true)) {
    // Opening the room directly bypasses its pad, which leaves the counter at 0; going through
    // Restore would stock it with 6.
    if (room->object().name == "Kitchen") room->OpenRoom();
  }
  ASSERT_EQ(counter().Count(), 0);
  EXPECT_TRUE(StepUntil([&] { return !zone().actorQueue.empty(); }, 40)) << "hobos come and queue";
  Step(10);
  EXPECT_FALSE(Eating()) << "no meal, no seat";

  // To the stove by the kitchen's door, and from there to the meal counter.
  ASSERT_TRUE(WalkTo({-1.2f, 0, 0.7f}));
  ASSERT_TRUE(WalkTo({-2.3f, 0, 0.7f}));
  auto& carry = *Player().GetComponent<game::Carry>();
  ASSERT_TRUE(StepUntil([&] { return carry.count() == 4; }, 5)) << "the stove has cooked meals meanwhile";
  ASSERT_TRUE(WalkTo({-2.15f, 0, -0.9f}));
  ASSERT_TRUE(StepUntil([&] { return carry.isEmpty(); }, 3)) << "every meal went onto the counter";
  EXPECT_GE(counter().Count(), 3) << "four put out, and a hobo may already have taken one";
  ASSERT_TRUE(WalkTo({0, 0, -0.9f}));

  ASSERT_TRUE(StepUntil([&] { return Eating(); }, 30)) << "the queue moves again";
  for (const char* stool : {"Stool 1", "Stool 2"}) {
    auto* station = Find(stool).GetComponent<game::EventPoint>();
    // Eating() may have turned true for a single stool, so the other can still be free, and its
    // actor is read only once it is known to be working.
    if (!station->ActorIsWorking) continue;
    auto* hoboCarry = station->actor->object().GetComponent<game::Carry>();
    ASSERT_NE(hoboCarry, nullptr);
    EXPECT_EQ(hoboCarry->count(), 1) << "the hobo holds the meal it took";
  }
}

TEST_F(MealCounter, BuyingTheKitchenStocksItAndEachHoboLetInTakesAMealUntilItRunsOut) {
  BootShipped("FlopHouse1");
  Restore("Kitchen Pad");
  EXPECT_EQ(counter().Count(), 6) << "the kitchen opens with a full counter";
  ASSERT_TRUE(StepUntil([&] { return Eating(); }, 40));
  ASSERT_TRUE(StepUntil([&] { return counter().Count() == 0; }, 300)) << "six hobos take six meals";
  // Hobos who took the last meals can still be seated when the count reaches 0. The extra time
  // lets them finish, so a stool busy after it would mean someone was let in without a meal.
  Step(30);
  EXPECT_FALSE(Eating()) << "it ran out, and the kitchen stops";
  EXPECT_FALSE(zone().actorQueue.empty()) << "while hobos wait at its door";
}

TEST_F(MealCounter, AHiredCourierRefillsItFromTheStoveOnceItHasRunOut) {
  BootShipped("FlopHouse1");
  Restore("Kitchen Pad");
  ASSERT_TRUE(StepUntil([&] { return counter().Count() == 0; }, 300)) << "six hobos take six meals";
  EXPECT_TRUE(point().isInactive) << "the empty counter asks for a courier";
  // Noted before the courier appears, so that the closing distance check can show the player did
  // not fetch the meals.
  const engine::Vec3 playerAt = Player().transform().position();
  Restore("Courier Pad");
  ASSERT_TRUE(Active("Courier"));
  auto& load = *Find("Courier").GetComponent<game::Carry>();
  ASSERT_TRUE(StepUntil([&] { return load.count() == 3; }, 30)) << "it fills up at the stove";
  // Starting from 0, one load of three shows as 3 only if all of it lands before a hobo takes a
  // meal.
  ASSERT_TRUE(StepUntil([&] { return counter().Count() == 3; }, 30)) << "and hands its whole load over";
  EXPECT_TRUE(load.isEmpty());
  EXPECT_FALSE(point().isInactive);
  ASSERT_TRUE(StepUntil([&] { return Eating(); }, 30)) << "the kitchen runs again";
  EXPECT_LT(glm::distance(Player().transform().position(), playerAt), 0.5f) << "without the player";
}

}  // namespace
