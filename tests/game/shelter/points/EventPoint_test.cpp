/*
 * Follows a station through the life of a use: a hobo is assigned, arrives, works, ends with or
 * without an animation, pays and leaves the station free. StationRig makes the calls of a visit
 * directly and logs what the station announces, which suits the tests of order and timing. The
 * later tests use ZoneRig alone, so real zones send walking hobos and can refill a station the
 * moment it is cleared. Throughout, a finished use pays once and a lost hobo pays nothing.
 */
#include "game/shelter/points/EventPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shelter/zones/ZoneRig.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using test::ZoneRig;

/// A station in a room of its own zone, with a hobo of no route standing beside it, and a
/// log of what the station announced.
struct StationRig : ZoneRig {
  Event* zone = nullptr;
  RoomController* room = nullptr;
  EventPoint* station = nullptr;
  std::vector<std::string> said;
  int paid = 0;

  explicit StationRig(std::shared_ptr<EventPointConfig> kind) {
    zone = &Zone("Kitchen", 2, true);
    room = &Room(*zone, 1, std::move(kind));
    station = &StationOf(*room, 0);
    // The listeners write to one shared log, so a test can compare the order of the announcements
    // as well as their number.
    station->OnEventClose.AddListener([this] { said.push_back("close"); });
    station->OnEventOpen.AddListener([this] { said.push_back("open"); });
    station->EndAction.AddListener([this](engine::Transform*) {
      said.push_back("end");
      ++paid;
    });
    station->OnFree.Add([this](Point*) { said.push_back("free"); });
  }

  EventActor& Standing(const std::string& name) {
    EventActor& hobo = Hobo(name, station->transform().position(), false);
    // One frame passes before the hobo is handed to the test.
    StepFrames(1);
    return hobo;
  }
  void Use(EventActor& hobo) {
    // Activate comes last because a use without duration ends inside that call and frees the
    // station. Marking it busy afterwards would leave it taken by nobody.
    station->SetAnimator(&hobo);
    station->SetBusy();
    station->Activate(&hobo);
  }
};

// Each rule is run for three uses in a row on a fresh rig, and openAfterUse holds one expected
// state for each of them.
TEST(EventPointTest, EachCloseRuleOpensOrClosesTheStationAfterAUseAndFreesItLast) {
  struct Case {
    const char* name;
    OffTypeEnum close;
    int usesToClose;
    std::vector<bool> openAfterUse;
    std::vector<std::string> lastUse;
  };
  std::vector<Case> cases = {
      {"Auto", OffTypeEnum::Auto, 1, {false, false, false}, {"close", "end", "free"}},
      {"After three uses", OffTypeEnum::After_N_Uses, 3, {true, true, false}, {"close", "end", "free"}},
      {"None", OffTypeEnum::None, 1, {true, true, true}, {"open", "end", "free"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    StationRig rig(ZoneRig::Kind(0, test.close, test.usesToClose));
    rig.station->TurnOffAfter = 1;  // the configuration's count holds over the station's own
    EventActor& hobo = rig.Standing("Hobo");
    for (bool open : test.openAfterUse) {
      // Cleared before every use, so the log compared after the loop holds the last use alone.
      rig.said.clear();
      rig.Use(hobo);
      // No start parameters and no time of use: the use ends inside the call.
      EXPECT_EQ(rig.station->isInactive, !open);
      EXPECT_TRUE(rig.station->isFree);
      EXPECT_FALSE(rig.station->ActorIsWorking);
      EXPECT_EQ(rig.station->actor.Get(), nullptr);
      // Makes the closed station ready for the next round. It also runs after the last use, and
      // the expected log shows that it announces nothing.
      if (test.close == OffTypeEnum::Auto) rig.station->SetActivated();
    }
    EXPECT_EQ(rig.said, test.lastUse);
    EXPECT_EQ(rig.paid, 3) << "once per use";
    if (test.close == OffTypeEnum::After_N_Uses) {
      rig.station->OpenEventPoint();
      EXPECT_EQ(rig.station->_turnOffAfterCounter, 0) << "reopened at its limit, the count starts again";
    }
  }
}

TEST(EventPointTest, AnEndlessUseLastsUntilEndedOnceAndThenWaitsForTheEndOfItsAnimation) {
  // A duration of -1 never runs out, and the final 1 gives the end animation one second.
  StationRig rig(ZoneRig::Kind(-1, OffTypeEnum::None, 1, 1));
  // The Auto case above has no start parameters and ends at once; this one gives the use an
  // animation to start and to finish.
  rig.station->SetAnimationPatrametersOn.push_back(AnimationData{ParameterType::Bool, "Sit", 0, 0, true});
  EventActor& hobo = rig.Standing("Hobo");
  int ends = 0;
  hobo.onEndAnimation.AddListener([&] { ++ends; });
  rig.Use(hobo);
  rig.Step(3);
  EXPECT_TRUE(rig.station->ActorIsWorking);
  EXPECT_EQ(rig.paid, 0);
  rig.station->EndActorWork();
  rig.station->EndActorWork();  // the same use cannot end twice
  // Half a second into the one-second ending nothing is reported yet; at 1.1 seconds the hobo is
  // let go and the single payment is in.
  rig.Step(0.5);
  EXPECT_EQ(ends, 0) << "the end of the animation is still playing";
  rig.Step(0.6);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(rig.paid, 1);
  EXPECT_TRUE(rig.station->isFree);
  EXPECT_TRUE(rig.station->isPlayedWithAnimation);
}

TEST(EventPointTest, AClearDuringTheEndAnimationMakesItForcedAndTheUseIsPaidOnce) {
  // The use ends at 0.2 seconds and its animation near 1.2, so the clear at 0.5 falls between the
  // two.
  StationRig rig(ZoneRig::Kind(0.2f, OffTypeEnum::Auto, 1, 1));
  rig.station->SetAnimationPatrametersOn.push_back(AnimationData{ParameterType::Bool, "Sit", 0, 0, true});
  EventActor& hobo = rig.Standing("Hobo");
  rig.Use(hobo);
  rig.Step(0.5);  // the use is over; the end animation plays
  ASSERT_TRUE(rig.station->ActorIsWorking);
  rig.station->ForceClear(true);
  // The clear has already paid for this use, so a further end must find nothing left to pay.
  rig.station->EndActorWork();
  EXPECT_EQ(rig.paid, 1);
  // Steps to 2 seconds, well past the point where the interrupted sequence would have finished and
  // applied the Auto rule.
  rig.Step(1.5);
  EXPECT_EQ(rig.paid, 1) << "the running sequence pays nothing more";
  EXPECT_FALSE(rig.station->isInactive) << "and does not close the station just reopened";
  EXPECT_FALSE(rig.station->ActorIsWorking);
  EXPECT_EQ(hobo.index, 0);
  EXPECT_TRUE(hobo.isFree) << "the hobo was handed back to its route";
}

TEST(EventPointTest, AClearedUseIsPaidForItsOwnHoboAndTheNextHoboSentMeanwhileKeepsTheStation) {
  ZoneRig rig;
  Event& kitchen = rig.Zone("Kitchen", 2, true);
  RoomController& room = rig.Room(kitchen, 1, ZoneRig::Kind(3, OffTypeEnum::Auto));
  EventPoint& station = ZoneRig::StationOf(room, 0);
  // Keeps whose transform each payment came with, since a mere count could not tell the two hobos
  // apart.
  std::vector<engine::Transform*> paidFor;
  station.EndAction.AddListener([&](engine::Transform* from) { paidFor.push_back(from); });
  EventActor& first = rig.Hobo("First", {-8, 0, 2});
  EventActor& second = rig.Hobo("Second", {-8, 0, -2});
  // Waits until one hobo works at the only station and the other stands free, so that the clear
  // has a successor to admit.
  ASSERT_TRUE(rig.StepUntil([&] { return station.ActorIsWorking && second.isFree; }));
  ASSERT_EQ(station.actor.Get(), &first);

  station.ForceClear(true);
  // The size is asserted first because the next line reads the first entry.
  ASSERT_EQ(paidFor.size(), 1u);
  EXPECT_EQ(paidFor[0], &first.transform()) << "paid for the hobo that used it, not the one just sent";
  EXPECT_EQ(station.actor.Get(), &second) << "the zone sent its next hobo at once";
  EXPECT_FALSE(station.isInactive);
  // A few frames give the first hobo's interrupted sequence time to finish, when it could wrongly
  // clear its successor.
  rig.StepFrames(3);
  EXPECT_EQ(station.actor.Get(), &second) << "the forced end of the first use leaves the new hobo alone";
  ASSERT_TRUE(rig.StepUntil([&] { return station.ActorIsWorking && station.actor.Get() == &second; }));
  // The second use takes 3 seconds, so 5 are enough for its ordinary end.
  ASSERT_TRUE(rig.StepUntil([&] { return paidFor.size() == 2; }, 5));
  EXPECT_EQ(paidFor[1], &second.transform());
  EXPECT_TRUE(station.isInactive) << "an ordinary end applies the close rule";
}

TEST(EventPointTest, AHoboLostOnItsWayOrDuringItsUseLetsTheStationGoWithoutPayment) {
  for (bool duringUse : {false, true}) {
    SCOPED_TRACE(duringUse ? "during its use" : "on its way");
    ZoneRig rig;
    Event& kitchen = rig.Zone("Kitchen", 2, true);
    // The endless use ensures that the hobo is lost in the middle of it and not just after an
    // ordinary end.
    RoomController& room = rig.Room(kitchen, 1, ZoneRig::Kind(duringUse ? -1 : 2, OffTypeEnum::Auto));
    EventPoint& station = ZoneRig::StationOf(room, 0);
    int paid = 0;
    station.EndAction.AddListener([&](engine::Transform*) { ++paid; });
    EventActor& hobo = rig.Hobo("Hobo");
    ASSERT_TRUE(rig.StepUntil(
        [&] { return station.actor.Get() == &hobo && (!duringUse || station.ActorIsWorking); }));
    rig.world.Destroy(hobo.object());
    // The station gets two frames to notice that its hobo is gone.
    rig.StepFrames(2);
    EXPECT_TRUE(station.isFree);
    // The Auto rule closes a station after a completed use, and a lost hobo completes none.
    EXPECT_FALSE(station.isInactive);
    EXPECT_FALSE(station.ActorIsWorking);
    EXPECT_EQ(paid, 0);
    EventActor& next = rig.Hobo("Next");
    EXPECT_TRUE(rig.StepUntil([&] { return station.actor.Get() == &next; })) << "the station serves again";
  }
}

TEST(EventPointTest, AHoboClearedOnItsWayGoesOnAndItsArrivalStartsNoUse) {
  ZoneRig rig;
  Event& kitchen = rig.Zone("Kitchen", 2, true, -8);
  Event& shower = rig.Zone("Shower", 2, true, 4);
  RoomController& room = rig.Room(kitchen, 1, ZoneRig::Kind(1), std::make_shared<RoomIncomeConfig>(), -8);
  rig.Room(shower, 1, ZoneRig::Kind(1), std::make_shared<RoomIncomeConfig>(), 4);
  EventPoint& station = ZoneRig::StationOf(room, 0);
  EventActor& hobo = rig.Hobo("Hobo");
  rig.StepFrames(1);
  // The zone has assigned the hobo after a single frame, while it is still far from the station.
  ASSERT_EQ(station.actor.Get(), &hobo);
  // The station is cleared in mid-walk, so the walk that was begun for it must not activate it
  // later.
  station.ForceClear(false);
  EXPECT_EQ(station.actor.Get(), nullptr);
  EXPECT_TRUE(station.isFree);
  EXPECT_EQ(hobo.index, 2) << "sent on to the shower";
  // Four seconds leave time for an arrival, so a use begun by the abandoned walk could show up in
  // the counter.
  rig.Step(4);
  EXPECT_EQ(station._turnOffAfterCounter, 0) << "no use began at the kitchen";
}

}  // namespace
}  // namespace game
