/*
 * Plays the emergency room event from start to end in a booted shelter: patients ride to beds, are
 * cured with the right medicine, and the cures pass goals that earn money. An event ends when the
 * last goal is reached, when its timer runs out and the rewarded offer is answered, or when it is
 * cut short. The tests drive it through the scheduler, the player's carry and the banner, then
 * check the room's counters, the money stack and the reported event parameters. Several also check
 * what must be gone afterwards: bars, patients, handlers and overlays.
 */
#include "game/shelter/events/EmergencyRoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/carry/ObjectGetter.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/shelter/events/EventsWing.h"
#include "game/shelter/events/MedicalBed.h"
#include "game/shelter/events/PatientActor.h"
#include "game/shelter/events/Queue.h"
#include "game/shelter/events/TweenAnimation.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

class EmergencyRoomTest : public events_test::EventsWing {
 protected:
  // Boot has to come first, since both lookups search the world it sets up.
  void SetUp() override {
    Boot();
    room = &Get<EmergencyRoom>("Emergency Room");
    stack = &Get<MoneyStack>("Emergency Room Money");
  }

  /// The three goals, with rewards of their own: this early the shelter's money bag is empty,
  /// which keeps the rewards as they stand.
  void Goals(int a, int b, int c) {
    room->patientCheckpoints[0].goal = a;
    room->patientCheckpoints[1].goal = b;
    room->patientCheckpoints[2].goal = c;
    // Gives rewards of 100, 200 and 300, so the money earned tells which goal was passed last.
    for (size_t i = 0; i < 3; ++i) room->patientCheckpoints[i].reward = 100 * static_cast<int>(i + 1);
  }
  std::vector<MedicalBed*> WaitingBeds() {
    std::vector<MedicalBed*> waiting;
    for (const auto& bed : room->BedPoints) {
      // Occupied is not enough: a bed is taken as soon as its patient sets off, and the patient
      // can be cured only after arriving.
      if (bed.Get() != nullptr && !bed->isFree && bed->isPatientArrived) waiting.push_back(bed.Get());
    }
    return waiting;
  }
  /// Hands the right medicine over at the bed, as the player does: from the player's carry.
  void Heal(MedicalBed& bed) {
    // The item's name is built from the bed's medicine tag, so the bed must have been given a
    // medicine type before this is called.
    engine::Object* item =
        assets->Instantiate("Items/Medicine " + bed.typeOfMedicine->tag->Name(),
                            PlayerCarry().transform().position(), engine::Quat(1, 0, 0, 0));
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(PlayerCarry().Add(item));
    bed.Getter->AddFromCarry(&PlayerCarry().transform());
  }
  // Counts the medicines handed over, not the cures, so tests that care about cures check
  // curedPatients themselves.
  void HealAsTheyArrive(int count, double seconds = 40) {
    int healed = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
          // The beds are gathered into a list of their own each frame, so a hand-over that changes
          // a bed's state does not disturb the loop.
          for (MedicalBed* bed : WaitingBeds()) {
            if (healed < count) {
              Heal(*bed);
              ++healed;
            }
          }
          return healed >= count;
        },
        seconds))
        << healed << " healed";
  }
  // Counts the patients in the whole world, including healed ones still walking out.
  int Patients() { return static_cast<int>(world->FindAll<PatientActor>().size()); }

  RewardedVideoBannerManager& banner() { return Get<RewardedVideoBannerManager>("RV Banner Manager"); }

  EmergencyRoom* room = nullptr;
  MoneyStack* stack = nullptr;
};

TEST_F(EmergencyRoomTest, PatientsComeOnePerBedAndOneWaitsTheLastCureWinsAndPays) {
  Goals(2, 3, 4);
  ASSERT_TRUE(room->TryStartEvent(&Scheduler()));
  EXPECT_TRUE(Scheduler().eventActive);
  EXPECT_FALSE(room->Check()) << "a running room cannot start again";
  // The bar comes up after a lead-in, so it is looked for only after 2.2 s.
  Step(2.2);
  EXPECT_EQ(Bars(), 1u);
  Step(2);
  // Two beds, four patients: one per bed, and one in the line.
  EXPECT_EQ(room->spawnedPatients, 3);
  EXPECT_EQ(Get<Queue>("Emergency Room/Line").GetCount(), 1);

  // The last goal is 4, so the fourth cure both fills the event and ends it.
  HealAsTheyArrive(4);
  EXPECT_EQ(room->spawnedPatients, 4) << "exactly the last goal's count come";
  EXPECT_EQ(room->curedPatients, 4);
  ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 2));
  EXPECT_EQ(Bars(), 0u);
  // The index names the next goal to reach, so 3 means that all three are passed.
  EXPECT_EQ(room->currentCheckpointIndex(), 3);
  // The stack holds a fifth of the money earned, by integer division: 300 earned would show as 60.
  EXPECT_EQ(stack->MoneyAmount, room->earnedMoney() / 5);
  EXPECT_GT(room->earnedMoney(), 0);
  EXPECT_EQ(Parameter<std::string>("emergencyEvent", "status"), "success");
  EXPECT_EQ(Parameter<int32_t>("emergencyEvent", "savedPatients"), 4);
  EXPECT_EQ(Parameter<int32_t>("emergencyEvent", "bedCount"), 2);
  // Healed patients walk out; nothing is left pending.
  ASSERT_TRUE(StepUntil([&] { return Patients() == 0; }, 30));
}

TEST_F(EmergencyRoomTest, TimeRunsOutThePatientsDieUnlessTheOfferHealsThemAll) {
  // Both answers run in the same world, one after the other, so the second pass also shows that a
  // failed event leaves the room fit to start again.
  for (bool take : {false, true}) {
    SCOPED_TRACE(take ? "offer taken" : "offer declined");
    Goals(1, 2, 6);
    ASSERT_TRUE(room->TryStartEvent(&Scheduler()));
    Step(3.2);
    // A bed whose last patient died: its new patient rides and has not arrived.
    EXPECT_FALSE(room->BedPoints[0]->isPatientArrived);
    HealAsTheyArrive(2);
    // Ends the event at the next update, without waiting out its real length.
    room->eventTimer = 0;
    ASSERT_TRUE(
        StepUntil([&] { return Get<RewardedVideoBannerManager>("RV Banner Manager").IsBannerActive(); }, 2));
    // The offer covers those still missing from the last goal: 6 less the 2 already cured is 4.
    EXPECT_EQ(Get<RewardedVideoBannerManager>("RV Banner Manager").currentConfig->Config().DescriptionText,
              "+4");
    // Taken while the banner is open, so whatever the offer adds can be told apart from what the
    // cures had earned.
    int earnedBefore = room->earnedMoney();
    // The stack still holds the first pass's money during the second, so only the difference is
    // compared.
    int moneyBefore = stack->MoneyAmount;
    auto& banner = Get<RewardedVideoBannerManager>("RV Banner Manager");
    if (take) {
      banner.PlayRewardedVideo();
    } else {
      banner.CloseBanner();
    }
    ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 5));
    EXPECT_EQ(Bars(), 0u);
    EXPECT_EQ(Parameter<std::string>("emergencyEvent", "status"), "fail");
    EXPECT_EQ(Parameter<bool>("emergencyEvent", "prolong"), take);
    EXPECT_EQ(Parameter<int32_t>("emergencyEvent", "rewardAmount"), earnedBefore);
    EXPECT_EQ(Parameter<int32_t>("emergencyEvent", "prolongValue"), room->earnedMoney() - earnedBefore);
    // Taken, the remaining patients count at once; the beds' own cures come on top of that.
    EXPECT_GE(room->curedPatients, take ? 6 : 2);
    // Two cures pass the goals 1 and 2, which leaves the index at 2. The four added by the offer
    // reach 6 and pass the third.
    EXPECT_EQ(room->currentCheckpointIndex(), take ? 3 : 2);
    EXPECT_EQ(stack->MoneyAmount - moneyBefore, room->earnedMoney() / 5);
    // A patient still riding dies when it lands (declined) or is healed where it is (taken).
    EXPECT_TRUE(StepUntil(
        [&] {
          for (const auto& bed : room->BedPoints) {
            if (!bed->isFree) return false;
          }
          return true;
        },
        5));
    ASSERT_TRUE(StepUntil([&] { return Patients() == 0; }, 30))
        << "healed ones walk out, dead ones are taken away";
    Step(1);
  }
}

TEST_F(EmergencyRoomTest, ProlongHealsRidingPatientsForGoodAndTheirRideNeverLaysThemDownAgain) {
  Goals(1, 2, 6);
  ASSERT_TRUE(room->TryStartEvent(&Scheduler()));
  // Just after the beds' patients set off: both still ride.
  Step(3.2);
  MedicalBed& first = *room->BedPoints[0];
  ASSERT_FALSE(first.isFree);
  ASSERT_FALSE(first.isPatientArrived);
  // A healed patient walks out and may be destroyed during the steps below, so it is held by a
  // handle.
  engine::Handle<PatientActor> riding = first.patient;
  auto& banner = Get<RewardedVideoBannerManager>("RV Banner Manager");
  room->eventTimer = 0;
  ASSERT_TRUE(StepUntil([&] { return banner.IsBannerActive(); }, 1));
  banner.PlayRewardedVideo();
  ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 5));
  Step(4);
  EXPECT_TRUE(first.isFree);
  EXPECT_FALSE(first.isPatientArrived) << "the cancelled ride did not lay the patient down";
  if (PatientActor* healed = riding.Get()) {
    // If the patient is still in the world it must hang under nothing: a parent here would mean
    // that the ride or the bed had taken hold of it again.
    EXPECT_EQ(healed->transform().parent(), nullptr);
  }
}

TEST_F(EmergencyRoomTest, OnlyAWaitingPatientIsHealedByAHandOver) {
  Goals(1, 2, 6);
  MedicalBed& bed = *room->BedPoints[0];
  int cures = 0;
  bed.OnPatientCured.AddListener([&] { ++cures; });
  // An empty bed takes nothing: the right medicine stays in the player's arms.
  bed.Init(room->TypeOfMedicine[0]);
  // The bed has a medicine type but no patient, so the item fits and only the missing patient can
  // be the reason to refuse it.
  Heal(bed);
  Step(0.5);
  EXPECT_EQ(cures, 0);
  EXPECT_EQ(PlayerCarry().count(), 1) << "the empty bed took the medicine";
  // The arms are emptied between the attempts, so that the next count of 1 means the new medicine
  // alone.
  PlayerCarry().Clear();

  ASSERT_TRUE(room->TryStartEvent(&Scheduler()));
  Step(3.2);
  ASSERT_FALSE(bed.isFree);
  ASSERT_FALSE(bed.isPatientArrived) << "still on the stretcher";
  // Now the bed is occupied, and the refusal has to come from the patient not having arrived.
  Heal(bed);
  Step(0.3);
  EXPECT_EQ(cures, 0);
  EXPECT_EQ(PlayerCarry().count(), 1) << "a bed whose patient still rides took the medicine";
  PlayerCarry().Clear();
  EXPECT_FALSE(bed.isFree);
  ASSERT_TRUE(StepUntil([&] { return bed.isPatientArrived; }, 6));
  // A wrong medicine is refused by the filter: the patient goes on waiting.
  int wrong = 0;
  bed.OnTookWrongMedication.AddListener([&] { ++wrong; });
  engine::Object* other = assets->Instantiate("Items/Medicine Bandage");
  engine::Object* syrup = assets->Instantiate("Items/Medicine Syrup");
  // Picks whichever of the two the bed does not want: a bed waiting for Bandage gets Syrup, and
  // any other gets Bandage. The call goes straight to the bed, past the carry and the getter.
  bed.SetFree(bed.typeOfMedicine->tag->Name() == "Bandage" ? syrup : other);
  EXPECT_EQ(wrong, 1);
  EXPECT_TRUE(bed.isPatientArrived);
  Heal(bed);
  Step(0.3);
  EXPECT_EQ(cures, 1);
  static_cast<void>(room->FinishEvent(false));
  banner().CloseBanner();
  Step(2);
}

TEST_F(EmergencyRoomTest, EndingDuringTheLeadInLeavesNoBarNorHandlersAndTheNextEventCountsOnce) {
  Goals(1, 2, 3);
  ASSERT_TRUE(room->TryStartEvent(&Scheduler()));
  // Half a second falls within the lead-in, before the bar is shown.
  Step(0.5);
  static_cast<void>(room->FinishEvent(false));
  ASSERT_TRUE(StepUntil([&] { return banner().IsBannerActive(); }, 1));
  banner().CloseBanner();
  // Brings the time past 3.5 s from the start. In the other tests the bar is up by 2.2 s and
  // patients ride by 3.2 s, so anything still scheduled would have appeared.
  Step(3);
  EXPECT_EQ(Bars(), 0u);
  EXPECT_FALSE(Scheduler().eventActive);
  EXPECT_EQ(room->spawnedPatients, 0) << "no patient comes to an event that is over";

  // Starting the same room again brings out leftover handlers: one from the cut event would make a
  // single cure count as two.
  ASSERT_TRUE(room->TryStartEvent(&Scheduler()));
  Step(4.2);
  HealAsTheyArrive(1);
  Step(0.1);
  EXPECT_EQ(room->curedPatients, 1) << "one cure counts once";
  EXPECT_EQ(Bars(), 1u);
}

TEST_F(EmergencyRoomTest, RedScreensNeverPileUpAndGoWithTheRoom) {
  room->RedScreenActivate();
  EXPECT_EQ(room->RedScreen.Get(), nullptr) << "not outside an event";
  // No event runs in this test; the tutorial state is what lets the red screen appear.
  room->SetTutorialRedScreenState(true);
  room->RedScreenActivate();
  room->RedScreenActivate();
  StepFrames(2);
  ASSERT_NE(room->RedScreen.Get(), nullptr);
  // Searches the world by object name because the room's handle knows one overlay only, and an
  // extra one would go unnoticed.
  auto overlays = [&] {
    int count = 0;
    for (TweenAnimation* effect : world->FindAll<TweenAnimation>())
      count += effect->object().name == "RedScreen";
    return count;
  };
  EXPECT_EQ(overlays(), 1);
  world->Destroy(room->object());
  StepFrames(2);
  EXPECT_EQ(overlays(), 0);
}

TEST_F(EmergencyRoomTest, LeavingTheShelterPausingOrQuittingMidEventLeavesNothingBehind) {
  Goals(2, 3, 4);
  ASSERT_TRUE(room->TryStartEvent(&Scheduler()));
  // By now the bar is up and patients are in the room, so the scene change has something of each
  // kind to clear.
  Step(4.2);
  room->SetTutorialRedScreenState(true);
  room->RedScreenActivate();
  world->ApplicationPause(true);
  Step(0.5);
  world->ApplicationPause(false);
  ASSERT_TRUE(world->LoadScene("FlopHouse1"));
  // Gives delayed callbacks time to fire after the room has gone, where a leftover one could bring
  // a bar or patient back.
  Step(3);
  EXPECT_EQ(Bars(), 0u);
  for (TweenAnimation* effect : world->FindAll<TweenAnimation>())
    EXPECT_NE(effect->object().name, "RedScreen");
  EXPECT_EQ(world->FindAll<PatientActor>().size(), 0u);
  world->ApplicationQuit();
}

}  // namespace
}  // namespace game
