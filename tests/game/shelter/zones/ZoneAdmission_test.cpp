/*
 * Steps small shelter floors frame by frame to check when a queued hobo is let through to a
 * station. The first two tests use a zone that does not admit by itself, so a hobo gets in through
 * calls to the pad's Add. The last two use ShelfRig, whose zone admits by itself but sends its
 * hobos past a towel shelf that has to hold an item first. Where an expectation follows an action
 * with no step between them, the effect has to happen inside that call.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/StackManager.h"
#include "game/kit/tags/ConnectController.h"
#include "game/kit/tags/Tags.h"
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"
#include "game/shelter/zones/EventActivator.h"
#include "game/shelter/zones/EventActivatorHints.h"
#include "game/shelter/zones/ZoneRig.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using test::ZoneRig;

TEST(EventActivatorTest, ThePadCountsOnlyForAStandingHeadAndOneFillAdmitsOneHobo) {
  ZoneRig rig;
  Event& sleeping = rig.Zone("Sleeping", 3, false);
  RoomController& room = rig.Room(sleeping, 3, ZoneRig::Kind(30));
  // With the third station taken, two of three are free, which is the "2/3" the label shows below.
  ZoneRig::StationOf(room, 2).SetBusy();
  engine::Object& padObject = rig.world.CreateObject("Reception");
  auto& label = padObject.AddComponent<engine::WorldText>();
  auto& pad = padObject.AddComponent<EventActivator>([&](EventActivator& made) {
    made.MaxCapacity = 3;
    made.Event = &sleeping;
    made.FreeRoomsCount = &label;
  });
  auto& hints = padObject.AddComponent<EventActivatorHints>();
  std::vector<std::string> shown;
  hints.OnSlider.AddListener([&] { shown.push_back("slider"); });
  hints.OnHint.AddListener([&] { shown.push_back("hint"); });
  int fired = 0;
  pad.Action.AddListener([&](engine::Transform*) { ++fired; });
  // Made first, so it heads the queue; the pad looks at this hobo and not at the one behind it.
  EventActor& first = rig.Hobo("First", {-8, 0, -4});
  EventActor& second = rig.Hobo("Second", {-8, 0, 0});
  rig.StepFrames(1);
  EXPECT_EQ(label.text, "2/3");
  EXPECT_TRUE(first.transform().position().x < -7) << "no zone admits by itself: both queue";
  pad.Add(&padObject.transform());
  EXPECT_EQ(pad.capacity(), 0u) << "the head is still walking to its place";

  ASSERT_TRUE(rig.StepUntil([&] { return first.isFree && second.isFree; }));
  // Three of these five calls fill the pad to its capacity of 3. The other two arrive before the
  // admission is over and must neither count towards a second fill nor fire Action again.
  for (int tick = 0; tick < 5; ++tick) pad.Add(&padObject.transform());  // two more during the wait
  rig.Step(0.3);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(sleeping.LastActor.Get(), &first);
  EXPECT_EQ(pad.capacity(), 0u);
  // Station 0 now holds the first hobo and station 2 is still busy, so one of three is left.
  EXPECT_EQ(label.text, "1/3");
  EXPECT_EQ(ZoneRig::StationOf(room, 0).actor.Get(), &first);
  EXPECT_EQ(ZoneRig::StationOf(room, 1).actor.Get(), nullptr) << "one fill admits one hobo";
  ASSERT_EQ(sleeping.actorQueue.size(), 1u);

  // The listeners have been recording since the pad was made, so the list also shows that neither
  // event repeats over the many frames in one state.
  sleeping.SetBusy();
  rig.StepFrames(3);
  EXPECT_EQ(shown, (std::vector<std::string>{"slider", "hint"})) << "the pad's look follows its zone";
}

TEST(EventActivatorTest, AZoneWithoutQueuePlacesKeepsItsHoboStandingWhereItIsForThePad) {
  ZoneRig rig;
  Event& sleeping = rig.Zone("Sleeping", 0, false);
  RoomController& room = rig.Room(sleeping, 1, ZoneRig::Kind(30));
  EventPoint& bed = ZoneRig::StationOf(room, 0);
  // Held at first, so the hobo has to queue although the zone has no place to send it to.
  bed.SetBusy();
  auto& pad = rig.world.CreateObject("Reception").AddComponent<EventActivator>([&](EventActivator& made) {
    made.MaxCapacity = 1;
    made.Event = &sleeping;
  });
  EventActor& hobo = rig.Hobo("Hobo");
  rig.StepFrames(2);
  ASSERT_EQ(sleeping.actorQueue.size(), 1u);
  EXPECT_TRUE(hobo.isFree);
  // Freeing a station must not start an admission here, since the zone was made with autoActivate
  // false.
  bed.SetFree();
  EXPECT_EQ(bed.actor.Get(), nullptr) << "only the pad admits here";
  // The capacity is 1, so a single call is a complete fill. It counts at once because a hobo with
  // no place to walk to is already standing free.
  pad.Add(&pad.transform());
  rig.Step(0.2);
  EXPECT_EQ(bed.actor.Get(), &hobo);
}

/// A zone whose hobos stop at a towel shelf before their station.
struct ShelfRig : ZoneRig {
  std::shared_ptr<Tag> towel = std::make_shared<Tag>("Towel");
  Event* zone = nullptr;
  RoomController* room = nullptr;
  ObjectDispenserPreEventPoint* shelf = nullptr;
  StackManager* stack = nullptr;
  int uncharged = 0;

  ShelfRig() {
    zone = &Zone("Shower", 2, true);
    engine::Object& shelfObject = world.CreateObject("Shelf");
    shelfObject.transform().SetPosition({6, 0, 0});
    shelfObject.AddComponent<ConnectController>();
    stack = &shelfObject.AddComponent<StackManager>([](StackManager& made) { made.UseTween = false; });
    shelf = &shelfObject.AddComponent<ObjectDispenserPreEventPoint>();
    shelf->OnUncharged.Add([this](PreEventPoint*) { ++uncharged; });
    // A visit could pay 5 on entry, so a money stack left at 0 means that entry was not paid for,
    // not that the price was zero.
    auto income = std::make_shared<RoomIncomeConfig>();
    income->AddMoneyByEnter = true;
    income->BaseEnterIncome = 5;
    // The station and the room stay under construction until FinishConstruction, so the room
    // already has its station, shelf and zone when the tree goes live.
    engine::Object& root = world.BeginConstruction("Shower Room", nullptr);
    engine::Object& spot = world.BeginConstruction("Station", &root.transform());
    spot.transform().SetPosition({0, 0, 6});
    auto& station = spot.AddComponent<EventPoint>([](EventPoint& made) { made.config = Kind(0.5f); });
    room = &root.AddComponent<RoomController>([&](RoomController& made) {
      made.config = income;
      made.EventPoints = {&station};
      made.PreEventPoints = {shelf};
      made.Event = zone;
    });
    world.FinishConstruction(root);
    room->OpenRoom();
    StepFrames(1);
  }

  // The tag and the carrying component go on before the item reaches the stack, so the shelf
  // receives a complete item.
  void PutTowel() {
    engine::Object& item = world.CreateObject("Towel");
    item.AddComponent<Tags>([&](Tags& tags) { tags._tags = {towel}; });
    item.AddComponent<CarryingObject>();
    stack->AddToStack(&item);
  }

  // A plain rig hobo has no Carry; this one gets a child holder to take the towel in.
  EventActor& Customer(const std::string& name) {
    EventActor& hobo = Hobo(name);
    engine::Object& hand = world.CreateObject("Holder", &hobo.transform());
    auto& holder = hand.AddComponent<ConnectController>();
    hobo.object().AddComponent<Carry>([&](Carry& carry) { carry.Handler = &holder; });
    return hobo;
  }
};

TEST(PreEventPointTest, AnEmptyShelfHoldsTheQueueUntilRefilledAndTheVisitTakesExactlyItsItem) {
  ShelfRig rig;
  EventActor& hobo = rig.Customer("Hobo");
  rig.Step(1);
  EXPECT_FALSE(rig.zone->PreEventPointsIsGood());
  EXPECT_EQ(rig.zone->actorQueue.size(), 1u) << "nobody is admitted while the shelf is empty";

  rig.PutTowel();  // a refill retries the admission
  // Checked with no step after PutTowel, so the refill itself must admit the waiting hobo.
  EXPECT_EQ(rig.zone->LastActor.Get(), &hobo);
  EventPoint& station = ZoneRig::StationOf(*rig.room, 0);
  ASSERT_TRUE(rig.StepUntil([&] { return station.ActorIsWorking; }));
  Carry* carry = hobo.object().GetComponent<Carry>();
  EXPECT_EQ(carry->count(), 1);
  EXPECT_EQ(rig.stack->Count(), 0);
  // One report for the towel taken; the empty second at the start adds none.
  EXPECT_EQ(rig.uncharged, 1);
  EXPECT_TRUE(rig.shelf->isFree);
  // The shelf still points at its last hobo after it is free again, so isFree tells whether it is
  // in use, not actor.
  EXPECT_EQ(rig.shelf->actor.Get(), &hobo);
  EXPECT_EQ(rig.zone->MoneyStack->MoneyAmount, 0) << "the way through the shelf pays no entry";
  EXPECT_EQ(rig.zone->LastUsedRoom.Get(), nullptr);
}

TEST(PreEventPointTest, AHoboReleasedOrLostOnItsWayToTheShelfLetsTheShelfGoAndIsNotDraggedBack) {
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "released by a clear");
    ShelfRig rig;
    rig.PutTowel();
    EventActor& hobo = rig.Customer("Hobo");
    rig.StepFrames(2);
    EventPoint& station = ZoneRig::StationOf(*rig.room, 0);
    // The station is reserved while the hobo is still on its way to the shelf, so both have to be
    // let go if it never arrives.
    ASSERT_EQ(station.actor.Get(), &hobo);
    ASSERT_FALSE(rig.shelf->isFree);
    if (destroyed) {
      rig.world.Destroy(hobo.object());
    } else {
      station.ForceClear(false);
    }
    rig.StepFrames(3);
    EXPECT_TRUE(rig.shelf->isFree);
    EXPECT_TRUE(station.isFree);
    EXPECT_TRUE(rig.zone->PreEventPointsIsGood()) << "the zone can admit again";
    // The shelf is 14 units from where the hobo started. Three seconds at speed 6 allow up to 18,
    // enough for a hobo still bound for the shelf to get there and show up in the checks below.
    rig.Step(3);
    EXPECT_EQ(rig.stack->Count(), 1) << "nobody took the towel";
    EXPECT_FALSE(station.ActorIsWorking);
    EventActor& next = rig.Customer("Next");
    // The untouched towel serves the next hobo, which proves that shelf and station work again and
    // don't just look free.
    EXPECT_TRUE(rig.StepUntil([&] { return station.ActorIsWorking && station.actor.Get() == &next; }));
  }
}

}  // namespace
}  // namespace game
