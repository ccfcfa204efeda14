/*
 * Runs hobos through zones with queues and stations, and checks who is admitted, which places are
 * freed and what is paid. A hobo follows a shared route: it queues for a zone or goes to a
 * station, uses it, and moves on to the next index. When a station or a busy zone is set free, the
 * zone admits the head of its queue within that call and those behind move up. Several tests hold
 * a station first so that a queue can form.
 */
#include "game/shelter/zones/Event.h"

#include <gtest/gtest.h>

#include "game/shelter/zones/EventActor.h"
#include "game/shelter/zones/ZoneRig.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using test::ZoneRig;

// An amount of 0 also switches that payment off, so a test states just the two sums.
std::shared_ptr<RoomIncomeConfig> Income(int enter, int use) {
  auto income = std::make_shared<RoomIncomeConfig>();
  income->AddMoneyByEnter = enter > 0;
  income->BaseEnterIncome = enter;
  income->AddMoneyByUse = use > 0;
  income->BaseUseIncome = use;
  return income;
}

TEST(EventTest, AHoboUsesEachOpenZoneOnceSkipsAClosedOneForGoodAndLeavesByTheExit) {
  ZoneRig rig;
  Event& kitchen = rig.Zone("Kitchen", 2, true, -8);
  Event& shower = rig.Zone("Shower", 2, true, -2);
  Event& sleeping = rig.Zone("Sleeping", 2, true, 4);
  RoomController& kitchenRoom = rig.Room(kitchen, 1, ZoneRig::Kind(0.5f), Income(2, 3), -8);
  rig.Room(sleeping, 1, ZoneRig::Kind(0.5f), Income(1, 1), 4);
  int ends = 0;
  EventActor& hobo = rig.Hobo("Hobo");
  hobo.onEndAnimation.AddListener([&] { ++ends; });
  // The hobo is destroyed at the end of its route, so the handle, not the reference, is what can
  // still be asked about it then.
  engine::Handle<EventActor> held(&hobo);
  EXPECT_TRUE(hobo.zones.SharesWith(rig.route)) << "every hobo walks the very route list";

  // Index 3 is one past the last of the three zones. The shower had no room when the hobo came by,
  // so it was passed over.
  ASSERT_TRUE(rig.StepUntil([&] { return hobo.index == 3; }));
  EXPECT_EQ(ends, 1) << "listeners added in code hear one end of use only";
  // The shower opens after the hobo passed it by: it is never tried again.
  rig.Room(shower, 1, ZoneRig::Kind(0.5f), Income(1, 1), -2);
  ASSERT_TRUE(rig.StepUntil([&] { return !held.IsAlive(); }, 20)) << "it walks out and is destroyed";
  EXPECT_EQ(kitchen.MoneyStack->MoneyAmount, 2 + 3) << "entry income on sending, use income at the end";
  EXPECT_EQ(shower.MoneyStack->MoneyAmount, 0);
  EXPECT_EQ(sleeping.MoneyStack->MoneyAmount, 1 + 1);
  EXPECT_EQ(kitchen.LastUsedRoom.Get(), &kitchenRoom);
  EXPECT_TRUE(ZoneRig::StationOf(kitchenRoom, 0).isFree);
}

TEST(EventTest, TheQueueMovesUpBehindTheAdmittedHeadAndFreesOnlyThePlaceLeftBehind) {
  ZoneRig rig;
  Event& kitchen = rig.Zone("Kitchen", 3, true);
  EventPoint& station = rig.HeldStation(kitchen, 2);
  auto queued = rig.Queued({"First", "Second", "Third"});
  EventActor &first = *queued[0], &second = *queued[1], &third = *queued[2];
  ASSERT_EQ(kitchen.actorQueue.size(), 3u);
  EXPECT_EQ(kitchen.FreeQueuePointsCount(), 0);
  EXPECT_FALSE(kitchen.CanGo()) << "queue full and no free station";
  // With three places taken and the station held, the zone can take nobody, so the newcomer goes
  // from index 0 to 1 without joining.
  EventActor& late = rig.Hobo("Late", {-8, 0, 4});
  rig.StepFrames(2);
  EXPECT_EQ(late.index, 1) << "a full zone is skipped";
  EXPECT_EQ(kitchen.actorQueue.size(), 3u);

  station.SetFree();  // the zone admits its head on its own
  EXPECT_EQ(kitchen.LastActor.Get(), &first);
  EXPECT_EQ(station.actor.Get(), &first);
  EXPECT_FALSE(station.isFree);
  // Second and Third hold places 0 and 1 at once, before they have walked there, so place 2 alone
  // is free. Freeing the head's old place instead would offer a newcomer the spot Second is
  // heading for.
  EXPECT_TRUE(kitchen.QueuePoints[2]->isFree);
  EXPECT_FALSE(kitchen.QueuePoints[0]->isFree);
  EXPECT_FALSE(kitchen.QueuePoints[1]->isFree);
  ASSERT_TRUE(rig.StepUntil([&] { return second.isFree && third.isFree; }));
  EXPECT_NEAR(second.transform().position().x, kitchen.QueuePoints[0]->transform().position().x, 0.3f);
  EXPECT_NEAR(third.transform().position().x, kitchen.QueuePoints[1]->transform().position().x, 0.3f);
  EXPECT_EQ(first._occupiedPoint.Get(), nullptr) << "the admitted hobo gave up its place";
}

TEST(EventTest, ADestroyedHeadIsDroppedAndFreesNoPlaceThatAnotherHoboHolds) {
  ZoneRig rig;
  Event& kitchen = rig.Zone("Kitchen", 2, true);
  EventPoint& station = rig.HeldStation(kitchen, 5);
  auto queued = rig.Queued({"First", "Second"});
  EventActor &first = *queued[0], &second = *queued[1];
  // The head dies before the zone can admit it, so the next admission has to pass over it and take
  // the hobo behind.
  rig.world.Destroy(first.object());
  rig.StepFrames(1);
  station.SetFree();
  EXPECT_EQ(kitchen.LastActor.Get(), &second) << "the dead head neither blocks nor is admitted";
  EXPECT_EQ(station.actor.Get(), &second);
  EXPECT_TRUE(kitchen.actorQueue.empty());
}

TEST(EventTest, AHoboLostInTheMiddleOfTheQueueLeavesNoPlaceHeldForGood) {
  ZoneRig rig;
  Event& kitchen = rig.Zone("Kitchen", 3, true);
  EventPoint& station = rig.HeldStation(kitchen, 30);
  auto queued = rig.Queued({"First", "Middle", "Last"});
  EventActor &middle = *queued[1], &last = *queued[2];
  rig.world.Destroy(middle.object());
  rig.StepFrames(1);
  station.SetFree();
  ASSERT_TRUE(rig.StepUntil([&] { return last.isFree; }));
  EXPECT_FALSE(kitchen.QueuePoints[0]->isFree);
  // Of three places, First gave one up by being admitted and Middle by dying. Last moves to place
  // 0, which leaves places 1 and 2 free.
  EXPECT_EQ(kitchen.FreeQueuePointsCount(), 2) << "the lost hobo's place and the one left behind";
}

TEST(EventTest, ABusyZoneAdmitsNobodyUntilItIsFreedAgain) {
  ZoneRig rig;
  Event& kitchen = rig.Zone("Kitchen", 2, true);
  RoomController& room = rig.Room(kitchen, 1, ZoneRig::Kind(1));
  // The room has a free station, so the busy state is what holds the hobo back; it comes to rest
  // before the zone is freed.
  kitchen.SetBusy();
  EventActor& hobo = rig.Hobo("Hobo");
  rig.StepFrames(1);
  ASSERT_TRUE(rig.StepUntil([&] { return hobo.isFree; }));
  EXPECT_EQ(ZoneRig::StationOf(room, 0).actor.Get(), nullptr);
  kitchen.SetFree();
  EXPECT_EQ(ZoneRig::StationOf(room, 0).actor.Get(), &hobo);
}

TEST(EventTest, ASkipQueueHoboGoesStraightToAStationAndNeverJoinsTheQueue) {
  ZoneRig rig;
  Event& kitchen = rig.Zone("Kitchen", 1, true);
  RoomController& room = rig.Room(kitchen, 1, ZoneRig::Kind(0.2f));
  EventActor& hobo = rig.Hobo("Hobo", {-8, 0, 0}, false);
  // The flag has to be set before SetZones hands over the route, which is why the hobo is created
  // without one.
  hobo.SkipQueue = true;
  hobo.SetZones(rig.route);
  rig.StepFrames(1);
  EXPECT_TRUE(kitchen.actorQueue.empty());
  EXPECT_EQ(ZoneRig::StationOf(room, 0).actor.Get(), &hobo);
  EXPECT_TRUE(kitchen.QueuePoints[0]->isFree);
}

TEST(EventTest, TheHoboAdmittedWhenAStationFreesKeepsItThroughTheEndOfThePreviousUse) {
  ZoneRig rig;
  Event& kitchen = rig.Zone("Kitchen", 2, true);
  EventPoint& station = rig.HeldStation(kitchen, 0.3f);
  auto queued = rig.Queued({"First", "Second"});
  station.SetFree();
  ASSERT_EQ(station.actor.Get(), queued[0]);
  ASSERT_TRUE(rig.StepUntil([&] { return station.actor.Get() == queued[1]; }));
  // The second hobo was admitted as the first one's use ended. These frames give the rest of that
  // ending time to run; if it cleared the station's actor without regard to who holds it now, the
  // second hobo would lose its station.
  rig.StepFrames(3);
  EXPECT_EQ(station.actor.Get(), queued[1]) << "the first use's end does not forget the next hobo";
  EXPECT_TRUE(rig.StepUntil([&] { return station.ActorIsWorking && station.actor.Get() == queued[1]; }));
}

}  // namespace
}  // namespace game
