/*
 * Plays the stage's concerts from a filled ticket stack to the final report, in the second
 * shelter. A full stack starts the very first concert at once, while later ones need the scheduler
 * and a countdown; then the celebrity walks on, the bar appears and fans buy tickets until the
 * stack is dry or the last goal is reached. The fixture shortens the celebrity's delay, sets its
 * own goals and fills the stack through the player's carry. Tests put the player in the room by a
 * call, since nobody walks there.
 */
#include "game/shelter/events/StageRoom.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/economy/offers/RewardedVideoConfig.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/events/EventsWing.h"
#include "game/shelter/events/Queue.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

class StageRoomTest : public events_test::EventsWing {
 protected:
  void SetUp() override {
    Boot();
    stage = &Get<StageRoom>("Stage");
    tickets = &Get<SpawnAndStack>("Stage/Tickets");
    money = &Get<MoneyStack>("Stage Money");
    // Half a second keeps the waits short. One test below relies on this gap to act before the
    // celebrity has come.
    stage->delayBeforeCelebritySpawn = 0.5f;
    Goals(*stage);
  }
  /// Goals of 6, 10 and 14 tickets, the last beyond one full stack of 8.
  static void Goals(StageRoom& room) {
    for (int i = 0; i < 3; ++i)
      room.ticketCheckpoints[static_cast<size_t>(i)].goal = std::array{6, 10, 14}[i];
  }

  /// Fills the stage's stack as the player does, from the carry over the input.
  void FillTickets(int count) {
    // Tickets pass through the carry one at a time, so its capacity does not limit the count. A
    // failed assertion here leaves only this helper, and the calling test goes on.
    for (int i = 0; i < count; ++i) {
      engine::Object* ticket =
          assets->Instantiate("Items/Ticket", PlayerCarry().transform().position(), {1, 0, 0, 0});
      ASSERT_TRUE(PlayerCarry().Add(ticket));
      tickets->AddFromCarry(&PlayerCarry().transform());
    }
    Step(0.5);
  }
  BotNavigation* Celebrity() { return stage->lastBot.Get(); }
  RewardedVideoBannerManager& Banner() { return Get<RewardedVideoBannerManager>("RV Banner Manager"); }

  StageRoom* stage = nullptr;
  SpawnAndStack* tickets = nullptr;
  MoneyStack* money = nullptr;
};

TEST_F(StageRoomTest, TheFirstFullStackPlaysAtOnceAndTheConcertEndsWhenTheStackRunsDry) {
  ASSERT_TRUE(stage->firstRun);
  FillTickets(8);
  EXPECT_TRUE(stage->eventActive) << "the first full stack starts the concert without a countdown";
  EXPECT_TRUE(Scheduler().eventActive);
  EXPECT_FALSE(stage->firstRun);
  EXPECT_TRUE(Find("Stage/Dressing").activeSelf());
  stage->SetPlayerInRoom(true);
  ASSERT_TRUE(StepUntil([&] { return Bars() == 1; }, 15))
      << "the celebrity walks on and the performance starts";
  // The tickets in the stack count at the start (the reception may have sold one or two already).
  int counted = stage->selledTickets;
  // At least 6 of the 8 tickets must have been counted, which reaches the goal of 6 but never the
  // 10. That is why exactly one checkpoint is paid.
  EXPECT_GE(counted, 6);
  EXPECT_EQ(stage->progress.currentCheckpointIndex, 1);
  EXPECT_EQ(stage->progress.earnedMoney, stage->ticketCheckpoints[0].reward);
  // Fans queue, buy tickets and take seats until the stack is empty.
  ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 90));
  EXPECT_EQ(Bars(), 0u);
  // The stack gets a fifth of what was earned, cut to a whole number: 104 earned would put 20 on
  // it.
  EXPECT_EQ(money->MoneyAmount, static_cast<int>(0.2f * static_cast<float>(stage->progress.earnedMoney)));
  // The report holds the number counted when the performance started; tickets sold from the stack
  // afterwards do not raise it.
  EXPECT_EQ(Parameter<int32_t>("starEvent", "tickets"), counted);
  EXPECT_EQ(Parameter<int32_t>("starEvent", "performGrade"), 1);
  EXPECT_FALSE(Find("Stage/Reception Display").activeSelf());
  // The celebrity is still on its way out when the event ends, so its handle empties only some
  // time later.
  ASSERT_TRUE(
      StepUntil([&] { return Celebrity() == nullptr && world->FindAll<StageRoom>().size() == 1; }, 20));
}

TEST_F(StageRoomTest, LaterRunsCountDownAndOnlyACountdownCutShortCanResume) {
  // With this off, a full stack only raises OnFull, and the concert has to be started through
  // TryStartEvent.
  stage->firstRun = false;
  int full = 0;
  stage->OnFull.AddListener([&] { ++full; });
  FillTickets(8);
  EXPECT_EQ(full, 1) << "a full stack waits for the scheduler";
  EXPECT_FALSE(stage->eventActive);
  ASSERT_TRUE(stage->TryStartEvent(&Scheduler()));
  auto& countdown = Get<engine::WorldText>("Stage/Countdown");
  EXPECT_EQ(countdown.text, "04:00");
  // The countdown starts at 240 seconds. The extra 0.05 carries the step just past the second
  // tick, so 238 is left, shown as 03:58.
  Step(2.05);
  EXPECT_EQ(countdown.text, "03:58");
  stage->StopDelayTimer();
  Step(3);
  EXPECT_EQ(stage->countdown, 238);
  stage->ResumeDelayTimer();
  stage->ResumeDelayTimer();  // one countdown, not two
  Step(3.05);
  // Three ticks from 238 give 235. Two countdowns running side by side would have taken six and
  // left 232.
  EXPECT_EQ(stage->countdown, 235);

  // Jumps to the last second instead of waiting out the four minutes.
  stage->countdown = 1;
  Step(1.1);
  EXPECT_TRUE(stage->eventActive) << "the countdown's end starts the concert";
  EXPECT_EQ(countdown.text, "00:00");
  stage->ResumeDelayTimer();  // a countdown that ran out does not start again
  Step(1.1);
  EXPECT_FALSE(countdown.object().activeSelf());
  EXPECT_EQ(stage->countdown, 0);
}

TEST_F(StageRoomTest, ALostConcertAfterASupplyRunOffersTheMissingTicketsAndTakingItReachesTheLastGoal) {
  // Marks the tickets as newly fetched, so that TryAddSupplyCount below counts one supply run. The
  // first test makes neither call, and its concert ends without an offer to answer.
  stage->SetTookNewTickets(true);
  FillTickets(8);
  stage->TryAddSupplyCount();
  stage->SetPlayerInRoom(true);
  ASSERT_TRUE(StepUntil([&] { return Bars() == 1; }, 15));
  EXPECT_EQ(stage->supplyCount, 1);
  ASSERT_TRUE(StepUntil([&] { return Banner().IsBannerActive(); }, 90));
  RewardedVideoConfig& offer = Get<RewardedVideoConfig>("Stage/Tickets Offer");
  // 50 % to 75 % of the last goal sold: two gems.
  EXPECT_EQ(offer.Config().CurrencyCost, 2);
  // With 8 of the 14 sold, for example, the offer reads "+6".
  EXPECT_EQ(offer.Config().DescriptionText, "+" + std::to_string(14 - stage->selledTickets));
  Banner().PlayRewardedVideo();
  ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 30));
  EXPECT_EQ(stage->progress.currentCheckpointIndex, 3);
  EXPECT_EQ(Parameter<bool>("starEvent", "prolong"), true);
  // Only the gain from the offer is reported: the first goal's reward was already earned before
  // it, so it is taken off the last one's.
  EXPECT_EQ(Parameter<int32_t>("starEvent", "prolongValue"),
            stage->ticketCheckpoints[2].reward - stage->ticketCheckpoints[0].reward);
  EXPECT_EQ(tickets->MaxCapacity(), 8) << "the stack comes back to its size";
}

TEST_F(StageRoomTest, AStackThatHoldsTheLastGoalFinishesWithTheRightReportAndEndsNoLaterConcert) {
  // Goals of 2, 4 and 6 all lie within one stack of 8, so the concert can finish without a dry
  // stack.
  for (int i = 0; i < 3; ++i) {
    stage->ticketCheckpoints[static_cast<size_t>(i)].goal = 2 * (i + 1);
  }
  FillTickets(8);
  stage->SetPlayerInRoom(true);
  ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 30));
  EXPECT_EQ(stage->progress.currentCheckpointIndex, 3);
  EXPECT_GE(Parameter<int32_t>("starEvent", "eventDuration"), 0)
      << "the start time was saved before the finish";
  EXPECT_EQ(Parameter<int32_t>("starEvent", "starEventCountPlayed"), 1);
  EXPECT_EQ(tickets->Count(), 0) << "the rest is sold off to the line";

  // The next concert is not ended by an empty stack while its celebrity still walks.
  FillTickets(8);
  ASSERT_TRUE(stage->TryStartEvent(&Scheduler()));
  // Skips the countdown that TryStartEvent began, as the first run is already used up.
  stage->InstantStartConcert();
  ASSERT_TRUE(stage->eventActive);
  while (tickets->Count() > 0) tickets->RemoveAndDestroy();
  // Shorter than the half second before the celebrity comes, so the stack is empty while no
  // performance has begun.
  Step(0.2);
  EXPECT_TRUE(stage->eventActive);
}

TEST_F(StageRoomTest, AConcertEndedBeforeThePerformanceLeavesNoCelebrityAndNoBar) {
  // Filling the stack takes half a second of game time, which leaves most of these three seconds
  // for ending the concert first.
  stage->delayBeforeCelebritySpawn = 3;
  FillTickets(8);
  ASSERT_TRUE(stage->eventActive);
  static_cast<void>(stage->FinishConcert());  // before the celebrity has even come
  // Runs well past the three seconds, so a spawn that was still pending would have shown itself.
  Step(6);
  EXPECT_EQ(Celebrity(), nullptr);
  EXPECT_EQ(Bars(), 0u);
  EXPECT_FALSE(Scheduler().eventActive);
  for (BotNavigation* bot : world->FindAll<BotNavigation>()) EXPECT_NE(bot->object().name, "Celebrity");
}

TEST_F(StageRoomTest, LeavingTheShelterMidConcertOrMidCountdownLeavesNothingBehind) {
  for (bool countdown : {true, false}) {
    SCOPED_TRACE(countdown ? "countdown" : "concert");
    if (countdown) stage->firstRun = false;
    FillTickets(8);
    if (countdown) {
      ASSERT_TRUE(stage->TryStartEvent(&Scheduler()));
    }
    stage->SetPlayerInRoom(true);
    // Two seconds are early in the countdown of 240. Six seconds into the concert, the celebrity's
    // half-second delay is long over.
    Step(countdown ? 2 : 6);
    world->ApplicationPause(true);
    world->ApplicationPause(false);
    ASSERT_TRUE(world->LoadScene("FlopHouse1"));
    Step(3);
    EXPECT_EQ(Bars(), 0u);
    EXPECT_EQ(world->Find("CornerTimer_Celebrity"), nullptr);
    for (BotNavigation* bot : world->FindAll<BotNavigation>()) EXPECT_NE(bot->object().name, "Celebrity");
    // The first round has left the shelter, so the second boots a new game. SetUp runs once per
    // test, so the pointers, delay and goals it had set are set again here.
    if (countdown) {
      End();
      publisher.NewRun();
      Boot();
      stage = &Get<StageRoom>("Stage");
      tickets = &Get<SpawnAndStack>("Stage/Tickets");
      stage->delayBeforeCelebritySpawn = 0.5f;
      Goals(*stage);
    }
  }
}

}  // namespace
}  // namespace game
