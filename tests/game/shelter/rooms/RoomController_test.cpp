/*
 * Checks what a room earns, what it takes along when removed, how its doors and walls switch, and
 * how loaded buy pads are recorded. The room tests build zones and rooms through ZoneRig, where a
 * room hands its stations to its zone and receives the zone's money stack. They then call the room
 * directly or invoke its stations' events and look at the effect on the zone, the hobos and the
 * listeners. The income table and the progress record are tested alone, without a world.
 */
#include "game/shelter/rooms/RoomController.h"

#include <gtest/gtest.h>

#include "game/kit/actions/Work.h"
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"
#include "game/shelter/rooms/RoomProgressFeature.h"
#include "game/shelter/zones/ZoneRig.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using test::ZoneRig;

TEST(RoomIncomeConfigTest, LevelsBelowTwoEarnTheBaseAndLaterLevelsTheirVariantsList) {
  RoomIncomeConfig income;
  income.BaseUseIncome = 3;
  income.BaseEnterIncome = 1;
  income.IncomeByUseV1 = {2, 3};
  income.IncomeByUseV2 = {4, 6, 9};
  income.IncomeByUseVPremium = {50};
  // From level 2 on, the entry is level minus 2, held at the last one: Second at level 4 reads
  // index 2, which is 9, and level 7 would be index 5 but stays at 9. The enter lists are empty,
  // so entering earns 0 from level 2 on, not the base. A variant with no list, such as 7, earns
  // nothing.
  struct Case {
    unsigned level;
    RoomVariations variation;
    int use;
    int enter;
  };
  for (const Case& test : {Case{1, RoomVariations::Premium, 3, 1}, Case{0, RoomVariations::First, 3, 1},
                           Case{2, RoomVariations::Second, 4, 0}, Case{4, RoomVariations::Second, 9, 0},
                           Case{7, RoomVariations::Second, 9, 0}, Case{5, RoomVariations::First, 3, 0},
                           Case{3, static_cast<RoomVariations>(7), 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "level " << test.level << ", variant "
                                    << static_cast<int>(test.variation));
    EXPECT_EQ(income.UseIncome(test.level, test.variation), test.use);
    EXPECT_EQ(income.EnterIncome(test.level, test.variation), test.enter);
  }
}

TEST(RoomControllerTest, UseIncomeIsPaidOnlyWhenTheRoomEarnsAndHasAStack) {
  ZoneRig rig;
  Event& kitchen = rig.Zone("Kitchen", 1);
  auto income = std::make_shared<RoomIncomeConfig>();
  income->BaseUseIncome = 4;
  RoomController& room = rig.Room(kitchen, 1, ZoneRig::Kind(0), income);
  EXPECT_EQ(room.MoneyStack.Get(), kitchen.MoneyStack.Get()) << "the zone handed over its stack";
  int otherListeners = 0;
  // A second listener on the same event shows that the station did announce its end, so the
  // unchanged stack is due to the room's setting and not to a silent event.
  ZoneRig::StationOf(room, 0).EndAction.AddListener([&](engine::Transform*) { ++otherListeners; });

  ZoneRig::StationOf(room, 0).EndAction.Invoke(nullptr);
  EXPECT_EQ(kitchen.MoneyStack->MoneyAmount, 0) << "the room does not earn by use";
  EXPECT_EQ(otherListeners, 1);
  // The room shares this config, so the change takes effect at the next use without rebuilding it.
  income->AddMoneyByUse = true;
  // Payment does not depend on who used the station: the call with null and the one with a hobo
  // each add 4, giving 8.
  room.MoneyForUse(nullptr);
  room.MoneyForUse(&rig.Spot("Hobo", {1, 0, 1}));
  EXPECT_EQ(kitchen.MoneyStack->MoneyAmount, 8);
  room.MoneyStack = nullptr;
  room.MoneyForUse(nullptr);
  EXPECT_EQ(kitchen.MoneyStack->MoneyAmount, 8);
}

TEST(RoomControllerTest, RemovalTakesOnlyTheHobosThisRoomStillServesAndUnlistsItsPoints) {
  ZoneRig rig;
  Event& shower = rig.Zone("Shower", 2, true, -8);
  Event& kitchen = rig.Zone("Kitchen", 2, true, 4);
  RoomController& room = rig.Room(shower, 1, ZoneRig::Kind(30), std::make_shared<RoomIncomeConfig>(), -8);
  RoomController& other = rig.Room(kitchen, 1, ZoneRig::Kind(30), std::make_shared<RoomIncomeConfig>(), 4);
  // The stop below is made without a dispenser on its object and logs this error, so the error has
  // to be expected before the component is added.
  support::ExpectLog::Error("ObjectDispenser component is missing!");
  auto& stop = rig.Spot("Stop", {-6, 0, 0}).object().AddComponent<ObjectDispenserPreEventPoint>();
  room.PreEventPoints.emplace_back(&stop);
  EventActor& served = rig.Hobo("Served");
  EventActor& movedOn = rig.Hobo("Moved On", {6, 0, 0});
  movedOn.index = 1;  // already past the shower, now at the kitchen
  // Removal is only worth testing once both hobos are settled: one being served in this room, the
  // other held by a station of the other zone.
  ASSERT_TRUE(rig.StepUntil([&] {
    return ZoneRig::StationOf(room, 0).ActorIsWorking && ZoneRig::StationOf(other, 0).actor.Get() == &movedOn;
  }));
  // The stop still points at a hobo who has left. Removing whoever a point names, without checking
  // where that hobo is now, would destroy one served elsewhere.
  stop.actor = &movedOn;  // its last visitor, long gone to another zone
  // Removal may destroy the hobos, and a plain reference could not tell. Handles can be asked
  // whether their object is still alive.
  engine::Handle<EventActor> servedHandle(&served), movedOnHandle(&movedOn);

  room.RemoveRoom();
  // One frame has to pass before the handles are checked, so that the destruction can take effect.
  rig.StepFrames(1);
  EXPECT_FALSE(servedHandle.IsAlive());
  EXPECT_TRUE(movedOnHandle.IsAlive()) << "a hobo served in another zone stays";
  EXPECT_EQ(ZoneRig::StationOf(room, 0).ParentRoom.Get(), nullptr);
  EXPECT_TRUE(shower.EventPoints.empty());
  EXPECT_TRUE(shower.Rooms.empty());
}

TEST(RoomControllerTest, DoorsShowOnTheirSideAndOnlySideTurnsRewireTheEnterTrigger) {
  ZoneRig rig;
  Event& kitchen = rig.Zone("Kitchen", 1);
  RoomController& room = rig.Room(kitchen, 0, ZoneRig::Kind(0));
  // Only some of the parts are made. The handles for the right side and the lower door stay empty,
  // and SetDoor has to cope with them.
  auto part = [&](const char* name) { return engine::Handle<engine::Object>(&rig.world.CreateObject(name)); };
  room.UpDoor = part("Up Door"), room.UpWall = part("Up Wall"), room.LeftDoor = part("Left Door");
  room.LeftWall = part("Left Wall"), room.DownWall = part("Down Wall");  // no right side, no lower door
  auto& trigger = rig.world.CreateObject("Enter").AddComponent<Work>();
  room.roomEnterTrigger = &trigger;
  // Counts calls of a listener that was on the trigger before any door was set, in place of one
  // written in the content.
  int authored = 0;
  trigger.ActionA.AddListener([&](engine::Transform*) { ++authored; });

  // On the chosen side the door shows and the wall hides; on the other sides it is the reverse, so
  // a side without a door in use is closed by its wall.
  room.SetDoor(Side::up, Side::up);
  EXPECT_TRUE(room.UpDoor->activeSelf());
  EXPECT_FALSE(room.UpWall->activeSelf());
  EXPECT_FALSE(room.LeftDoor->activeSelf());
  EXPECT_TRUE(room.LeftWall->activeSelf());
  EXPECT_TRUE(room.DownWall->activeSelf());
  trigger.ActionA.Invoke(&trigger.transform());
  EXPECT_EQ(authored, 1) << "an upward turn leaves the trigger as it was";

  // The second call must also undo the first, which is why the upper door is checked again. The
  // turn to the left replaces what the trigger does, so the count stays at 1 when it is invoked
  // below.
  room.SetDoor(Side::left, Side::left);
  EXPECT_TRUE(room.LeftDoor->activeSelf());
  EXPECT_FALSE(room.LeftWall->activeSelf());
  EXPECT_FALSE(room.UpDoor->activeSelf());
  trigger.ActionA.Invoke(&trigger.transform());
  EXPECT_EQ(authored, 1);
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "QWERTYUIO"));
}

// Announcing and recording are separate: two reports of one name reach the listener twice but
// leave a single entry. Names are compared exactly, so a different case counts as a different pad.
TEST(RoomProgressFeatureTest, EveryReportIsAnnouncedAndANameIsRecordedOnce) {
  RoomProgressFeature progress;
  std::vector<std::string> heard;
  progress.OnBuyControllerLoaded().Add([&](std::string name) { heard.push_back(name); });
  progress.NotifyBuyControllerLoaded("Kitchen Pad");
  progress.NotifyBuyControllerLoaded("Kitchen Pad");
  EXPECT_EQ(heard, (std::vector<std::string>{"Kitchen Pad", "Kitchen Pad"}));
  EXPECT_EQ(progress.loadedObjects, (std::vector<std::string>{"Kitchen Pad"}));
  EXPECT_TRUE(progress.IsLoaded("Kitchen Pad"));
  EXPECT_FALSE(progress.IsLoaded("kitchen pad"));
}

}  // namespace
}  // namespace game
