/*
 * Runs the pandemic event in the second shelter, from its start through spawning and deliveries to
 * its end by success, timeout or scene change. The fixture boots the game and shortens the event,
 * and its helpers carry sick hobos to the car through the same carry and pick-up components the
 * player uses. The tests then compare four views of one run: the incident's own fields, the
 * scheduler's eventActive flag, the money stack and the last published report. A run has to be
 * spawned before anything is delivered, so the tests wait on Spawned() first.
 */
#include "game/shelter/events/PandemicIncident.h"

#include <gtest/gtest.h>

#include <string>

#include "game/economy/carry/ObjectGetter.h"
#include "game/economy/carry/PickUp.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/economy/offers/RewardedVideoConfig.h"
#include "game/shelter/events/EmergencyRoom.h"
#include "game/shelter/events/EventsWing.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

class PandemicTest : public events_test::EventsWing {
 protected:
  // Boot comes first because the lookups need the loaded shelter. Six hobos give the goals 1, 3
  // and 6 that the tests count on, and 15 seconds fit within the 20 they wait for the countdown to
  // run out.
  void SetUp() override {
    Boot();
    pandemic = &Get<PandemicIncident>("Pandemic");
    money = &Get<MoneyStack>("Pandemic Money");
    pandemic->IncidentTime = 15;
    pandemic->HobosSpawnCount = 6;
  }
  // True once the whole corrected number of hobos is listed and exactly one bar shows, so a
  // half-finished spawn does not pass.
  bool Spawned() {
    return static_cast<int>(pandemic->hobos.size()) == pandemic->correctedSpawnCount && Bars() == 1;
  }
  /// Carries one sick hobo to the car, as the player does.
  void Deliver(engine::Object& hobo) {
    hobo.GetComponent<PickUp>()->Pick(&PlayerCarry().transform());
    Get<TrashCan>("Pandemic/Car").AddFromCarry(&PlayerCarry().transform());
    StepFrames(2);
  }
  // Walks a copy of the handles, so the loop stays valid if a delivery changes the incident's own
  // list. Handles of hobos already gone are skipped without counting towards the number asked for.
  void Deliver(int count) {
    int done = 0;
    for (const auto& hobo : std::vector<engine::Handle<engine::Object>>(pandemic->hobos)) {
      if (done == count) break;
      if (hobo.Get() != nullptr) {
        Deliver(*hobo);
        ++done;
      }
    }
  }
  RewardedVideoBannerManager& Banner() { return Get<RewardedVideoBannerManager>("RV Banner Manager"); }
  // Counts by object name, and each comparison adds 0 or 1. Other pick-ups in the shelter are left
  // out.
  int SickOnTheFloor() {
    int count = 0;
    for (PickUp* pickUp : world->FindAll<PickUp>()) count += pickUp->object().name == "Sick Hobo";
    return count;
  }

  PandemicIncident* pandemic = nullptr;
  MoneyStack* money = nullptr;
};

TEST_F(PandemicTest, EverySickHoboInTheCarWinsAndPaysTheLastCheckpoint) {
  ASSERT_TRUE(pandemic->TryStartEvent(&Scheduler()));
  EXPECT_TRUE(Scheduler().eventActive);
  EXPECT_FALSE(pandemic->Check()) << "no second start while it runs";
  ASSERT_TRUE(StepUntil([&] { return Spawned(); }, 10));
  EXPECT_EQ(pandemic->correctedSpawnCount, 6);
  EXPECT_EQ(pandemic->Checkpoints[0].calculatedGoal, 1);
  EXPECT_EQ(pandemic->Checkpoints[1].calculatedGoal, 3);
  EXPECT_EQ(pandemic->Checkpoints[2].calculatedGoal, 6);
  Deliver(6);
  EXPECT_EQ(pandemic->HobosCount, 6);
  ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 3));
  EXPECT_EQ(Bars(), 0u);
  EXPECT_EQ(money->MoneyAmount, pandemic->correctedMaxReward);
  EXPECT_EQ(Parameter<std::string>("pandemicEvent", "status"), "success");
  // The report gives five times the amount put on the stack: a stack of 20 is reported as 100.
  EXPECT_EQ(Parameter<int32_t>("pandemicEvent", "rewardAmount"), pandemic->correctedMaxReward * 5);
  EXPECT_EQ(Parameter<int32_t>("pandemicEvent", "performGrade"), 3);
  EXPECT_FALSE(pandemic->Activated);
  EXPECT_TRUE(pandemic->Check()) << "it may run again";
  Step(8);  // the blink that was still pending is cancelled, and finds no bar
}

TEST_F(PandemicTest, TimeRunsOutAndTheOfferTakesTheRestOrTheSickLeave) {
  // Both rounds run in one shelter, so the second also shows that the event can start again after
  // a declined offer.
  for (bool take : {false, true}) {
    SCOPED_TRACE(take ? "offer taken" : "offer declined");
    ASSERT_TRUE(pandemic->TryStartEvent(&Scheduler()));
    ASSERT_TRUE(StepUntil([&] { return Spawned(); }, 10));
    Deliver(2);
    ASSERT_TRUE(StepUntil([&] { return Banner().IsBannerActive(); }, 20)) << "the bar's countdown ran out";
    auto& offer = Get<RewardedVideoConfig>("Pandemic/Prolong Offer");
    // Two of six are delivered: four are left for the offer, and 2 / 6 is the 33 % behind the
    // price.
    EXPECT_EQ(offer.Config().DescriptionText, "+4");
    EXPECT_EQ(offer.Config().CurrencyCost, 3) << "33 % done";
    // Deliveries while the offer is open do not count.
    Deliver(1);
    EXPECT_EQ(pandemic->HobosCount, 2);
    // Both amounts are read before the offer is answered. The stack still holds the first round's
    // pay in the second round, so only differences can be compared.
    int earnedBefore = pandemic->progress.earnedMoney;
    int moneyBefore = money->MoneyAmount;
    if (take) {
      Banner().PlayRewardedVideo();
    } else {
      Banner().CloseBanner();
    }
    ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 10));
    EXPECT_EQ(Bars(), 0u);
    EXPECT_EQ(Parameter<std::string>("pandemicEvent", "status"), "fail");
    EXPECT_EQ(Parameter<bool>("pandemicEvent", "prolong"), take);
    // Two deliveries pass the goal of 1 but not the 3, which leaves index 1. Taking the offer
    // passes all three goals.
    EXPECT_EQ(pandemic->progress.currentCheckpointIndex, take ? 3 : 1);
    EXPECT_EQ(Parameter<int32_t>("pandemicEvent", "prolongValue"),
              (pandemic->progress.earnedMoney - earnedBefore) * 5);
    EXPECT_EQ(money->MoneyAmount - moneyBefore, pandemic->progress.earnedMoney);
    EXPECT_EQ(SickOnTheFloor(), 0) << "the sick who were not taken are gone";
  }
}

TEST_F(PandemicTest, TheArrowPointsToTheNearestSickHoboUntilTheCarryIsFullThenToTheCar) {
  ASSERT_TRUE(pandemic->TryStartEvent(&Scheduler()));
  ASSERT_TRUE(StepUntil([&] { return Spawned(); }, 10));
  StepFrames(3);
  ASSERT_NE(pandemic->NearestHobo.Get(), nullptr);
  EXPECT_TRUE(pandemic->ShowHobo);
  for (const auto& hobo : std::vector<engine::Handle<engine::Object>>(pandemic->hobos)) {
    // Stops picking once the carry is full. One drop must later leave it partly filled, so this
    // test needs a carry that holds at least two hobos and no more than the six that spawn.
    if (PlayerCarry().HaveSpace()) hobo->GetComponent<PickUp>()->Pick(&PlayerCarry().transform());
  }
  StepFrames(3);
  EXPECT_FALSE(pandemic->ShowHobo) << "full: to the car";
  // Room again, but not empty yet: still to the car.
  Get<TrashCan>("Pandemic/Car").AddFromCarry(&PlayerCarry().transform());
  StepFrames(3);
  EXPECT_FALSE(pandemic->ShowHobo);
  while (!PlayerCarry().isEmpty()) Get<TrashCan>("Pandemic/Car").AddFromCarry(&PlayerCarry().transform());
  StepFrames(3);
  EXPECT_TRUE(pandemic->ShowHobo);
}

TEST_F(PandemicTest, ItWaitsForAnIdleEmergencyRoomAndLeavingMidEventLeavesNothingBehind) {
  auto& room = Get<EmergencyRoom>("Emergency Room");
  // Set by hand to stand for a busy room, with no event really running there.
  room.eventActive = true;
  EXPECT_FALSE(pandemic->Check());
  room.eventActive = false;
  ASSERT_TRUE(pandemic->TryStartEvent(&Scheduler()));
  ASSERT_TRUE(StepUntil([&] { return Spawned(); }, 10));
  world->ApplicationPause(true);
  world->ApplicationPause(false);
  EXPECT_TRUE(LastReport("IncidentCompleted") != nullptr) << "a pause reports the running incident as failed";
  // After this load the test reads only through the world, not through pointers fetched in the
  // shelter it has left.
  ASSERT_TRUE(world->LoadScene("FlopHouse1"));
  Step(3);
  EXPECT_EQ(Bars(), 0u);
  EXPECT_EQ(SickOnTheFloor(), 0);
}

}  // namespace
}  // namespace game
