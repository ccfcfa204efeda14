/*
 * Plays fires, food fights and room anarchy in a small shelter and checks what each takes hold of
 * and gives back: the busy room, the queue places, the arrow, the recruited hobo and the
 * daily-task reward. Each test wires a zone and a room, activates the incident through the shared
 * scheduler, ends it by its fittings, its pads or a direct Deactivate, and reads the counters.
 * Ending is often called more than once, since several paths can end the same incident and it must
 * pay a single time.
 */
#include <gtest/gtest.h>

#include "game/kit/activators/DirectedProgressActivator.h"
#include "game/kit/activators/Interact.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/incidents/FireIncident.h"
#include "game/shelter/incidents/FoodFightIncident.h"
#include "game/shelter/incidents/IncidentWorld.h"
#include "game/shelter/incidents/RoomAnarchyIncident.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

/// Fire fittings (with the interact that shows the flames) under `room`.
RoomFireController& FireFittings(test::IncidentWorld& shelter, RoomController& room, int& shown) {
  // Built as a child of the room and finished with both components present, since the fittings and
  // the interact work on the same object.
  engine::Object& object = shelter.world.BeginConstruction("Fire", &room.transform());
  auto& show = object.AddComponent<Interact>();
  auto& fittings = object.AddComponent<RoomFireController>();
  shelter.world.FinishConstruction(object);
  // The count lives in the caller's variable, which is captured by reference.
  show.Events.AddListener([&shown] { ++shown; });
  return fittings;
}

TEST(FireIncidentTest, BurnsOnlyARoomWithFittingsEndsOnceAndForgetsTheRoomWhenOut) {
  test::IncidentWorld shelter;
  Event& zone = shelter.Zone("Bedrooms");
  RoomController& plain = shelter.Room("Plain", zone, {-5, 0, 0});
  RoomController& fitted = shelter.Room("Fitted", zone, {5, 0, 0});
  int shown = 0;
  RoomFireController& fittings = FireFittings(shelter, fitted, shown);
  auto& fire = shelter.Make<FireIncident>("Fire incident");
  fire.roomEvent = engine::Handle<Event>(&zone);

  // Check does more than answer: it also stores the room it chose, which must be the one with
  // fittings although the plain room was registered first.
  ASSERT_TRUE(fire.Check());
  EXPECT_EQ(fire.room.Get(), &fitted);
  fire.Activate(shelter.scheduler);
  EXPECT_TRUE(fire.Activated);
  EXPECT_TRUE(fitted.isBusy);
  EXPECT_FALSE(plain.isBusy);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(fittings.fireIncident.Get(), &fire);
  EXPECT_TRUE(shelter.scheduler->Arrow->object().activeSelf());
  EXPECT_FALSE(fire.Check());  // one fire at a time

  // Three ends follow one start, two from the fittings and one from the incident. Only the first
  // may count, so a single task is reported.
  fittings.EndIncident();
  fittings.EndIncident();
  fire.Deactivate();
  EXPECT_FALSE(fire.Activated);
  EXPECT_FALSE(fitted.isBusy);
  EXPECT_EQ(shelter.tasks.Resolved(), 1);
  EXPECT_FALSE(shelter.scheduler->Arrow->object().activeSelf());

  // Ended another way (an upgrade), the fire still unlinks its room.
  fire.Activate(shelter.scheduler);
  fire.Deactivate();
  EXPECT_FALSE(fittings.fireIncident);
  EXPECT_EQ(shelter.tasks.Resolved(), 2);
}

TEST(FireIncidentTest, AnUncheckedStartWithNoRoomToBurnLeavesItOffWithNothingToPay) {
  test::IncidentWorld shelter;
  Event& zone = shelter.Zone("Bedrooms");
  shelter.Room("Plain", zone, {0, 0, 0});
  auto& fire = shelter.Make<FireIncident>("Fire incident");
  fire.roomEvent = engine::Handle<Event>(&zone);
  EXPECT_FALSE(fire.Check());
  // The scheduler starts what it is given without asking Check again, so the incident itself has
  // to stay off when it finds no room.
  shelter.scheduler->StartIncident(&fire);
  EXPECT_FALSE(fire.Activated);
  // Ending a fire that never started must report no task.
  fire.Deactivate();
  EXPECT_EQ(shelter.tasks.Resolved(), 0);
  EXPECT_FALSE(shelter.scheduler->Arrow->object().activeSelf());
}

// A kitchen with one room, three queue places and three fight points, and two group templates that
// differ only in the name of their object.
struct FoodFightShelter : test::IncidentWorld {
  Event* kitchen = nullptr;
  RoomController* room = nullptr;
  FoodFightIncident* fight = nullptr;

  FoodFightShelter() {
    for (const char* name : {"A", "B"}) {
      content.Write(
          std::string("Incidents/Group") + name,
          {{"object",
            {{"name", std::string("Group ") + name},
             {"components",
              {{{"type", "ProgressActivator"}, {"MaxCapacity", 10}}, {{"type", "FoodFightController"}}}}}}});
    }
    // Called after both templates are written and before the fight can ask for one.
    UseContent();
    kitchen = &Zone("Kitchen", 3);
    room = &Room("Kitchen room", *kitchen, {0, 0, 0});
    // Set by hand because no hobo has used the kitchen yet; this is the room the tests expect the
    // fight to block.
    kitchen->LastUsedRoom = engine::Handle<RoomController>(room);
    fight = &Make<FoodFightIncident>("Food fight");
    fight->KitchenEvent = engine::Handle<Event>(kitchen);
    fight->ActivatorPrefab = {"Incidents/GroupA", "Incidents/GroupB"};
    // The points stand two units apart, at x 0, 2 and 4.
    for (int i = 0; i < 3; ++i) {
      engine::Object& point = world.CreateObject("Fight point");
      point.transform().SetPosition({static_cast<float>(i) * 2, 0, 3});
      fight->FightSpawnPoints.emplace_back(&point.transform());
    }
  }

  ProgressActivator* Pad(size_t group) {
    // An index past the last group throws, while a group whose object is gone gives null.
    FoodFightController* controller = fight->foodFightControllers.at(group).Get();
    return controller != nullptr ? controller->object().GetComponent<ProgressActivator>() : nullptr;
  }
  void Fill(ProgressActivator& pad) {
    // Adds the whole capacity at once, 10 by the templates, then runs 6 frames so that the
    // completion can reach the fight.
    pad.Add(pad.MaxCapacityValue());
    Step(0.1);
  }
};

TEST(FoodFightIncidentTest, GroupsAlternateTemplatesTheQueueLeavesAndTheFightEndsAtItsCount) {
  FoodFightShelter shelter;
  EventActor& first = shelter.Hobo("First", {0, 0, -1});
  EventActor& second = shelter.Hobo("Second", {0, 0, -2});
  // The hobos are put straight into the queue, so the test need not wait for them to walk there.
  for (EventActor* hobo : {&first, &second}) shelter.kitchen->actorQueue.emplace_back(hobo);

  ASSERT_TRUE(shelter.fight->Check());
  shelter.fight->Activate(shelter.scheduler);
  ASSERT_EQ(shelter.fight->foodFightControllers.size(), 3u);  // three points for a count of four
  std::vector<std::string> names;
  for (auto& group : shelter.fight->foodFightControllers) names.push_back(group->object().name);
  // Two templates are dealt out in turn over three points: indices 0, 1 and 2 give A, B and A.
  EXPECT_EQ(names, (std::vector<std::string>{"Group A", "Group B", "Group A"}));
  EXPECT_TRUE(shelter.room->isBusy);
  EXPECT_TRUE(shelter.kitchen->actorQueue.empty());
  EXPECT_TRUE(first.Navigation()->isMoving());
  // The queue places are held while the fight runs, so no newcomer can line up; the end of the
  // fight has to free them again.
  for (auto& place : shelter.kitchen->QueuePoints) EXPECT_FALSE(place->isFree);
  EXPECT_FALSE(shelter.fight->Check());  // the running fight keeps its room

  for (size_t group = 0; group < 3; ++group) shelter.Fill(*shelter.Pad(group));
  // Three full pads bring the count to 3, one short of the four needed, so the fight goes on until
  // CheckComplete is called once more by hand.
  EXPECT_EQ(shelter.fight->completeFight, 3);
  EXPECT_TRUE(shelter.fight->Activated);
  shelter.fight->CheckComplete();
  EXPECT_FALSE(shelter.fight->Activated);
  EXPECT_FALSE(shelter.room->isBusy);
  for (auto& place : shelter.kitchen->QueuePoints) EXPECT_TRUE(place->isFree);
  EXPECT_EQ(shelter.tasks.Resolved(), 1);
}

TEST(FoodFightIncidentTest, PadsLeftFromAFightEndedByAnUpgradeCountForNothingLater) {
  FoodFightShelter shelter;
  shelter.fight->Activate(shelter.scheduler);
  // Taken during the first fight, because the second one fills the controller list with its own
  // groups.
  ProgressActivator* leftover = shelter.Pad(0);
  ASSERT_NE(leftover, nullptr);
  shelter.fight->Deactivate();  // what the room's upgrade does
  shelter.fight->Deactivate();
  EXPECT_EQ(shelter.tasks.Resolved(), 1);

  shelter.fight->Activate(shelter.scheduler);
  // The old pad can still be filled, but its completion belongs to the fight that ended and must
  // not move the new count from 0.
  shelter.Fill(*leftover);
  EXPECT_EQ(shelter.fight->completeFight, 0);
  EXPECT_TRUE(shelter.fight->Activated);
}

// A bedroom with one station, anarchy fittings whose interact is counted, and a hobo ready to be
// recruited on its way to sleep.
struct AnarchyShelter : test::IncidentWorld {
  Event* sleeping = nullptr;
  RoomController* room = nullptr;
  RoomAnarchyController* fittings = nullptr;
  RoomAnarchyIncident* anarchy = nullptr;
  EventActor* hobo = nullptr;
  int shown = 0;

  AnarchyShelter() {
    sleeping = &Zone("Sleeping");
    room = &Room("Bedroom", *sleeping, {0, 0, 0});
    engine::Object& object = world.BeginConstruction("Anarchy", &room->transform());
    auto& show = object.AddComponent<Interact>();
    fittings = &object.AddComponent<RoomAnarchyController>();
    engine::Object& stand = world.CreateObject("Stand");
    stand.transform().SetPosition({3, 0, 0});
    // The stand point is set before the fittings are finished. It lies at x 3 and the hobo starts
    // at x -3, a walk of 6 units, or about 1.5 seconds at speed 4.
    fittings->hoboStandPoint = engine::Handle<engine::Transform>(&stand.transform());
    world.FinishConstruction(object);
    show.Events.AddListener([this] { ++shown; });
    // Begun and finished by hand so that the zone is already known when the incident's
    // construction completes.
    engine::Object& holder = world.BeginConstruction("Room anarchy", nullptr);
    anarchy = &holder.AddComponent<RoomAnarchyIncident>();
    anarchy->SleepingEvent = engine::Handle<Event>(sleeping);
    world.FinishConstruction(holder);
    hobo = &Hobo("Sleeper", {-3, 0, 0});
  }

  /// The zone admits the hobo to the room's station, as the zone itself does.
  void Admit() {
    // The station, last room and last hobo are filled in before the event is raised. It carries no
    // arguments, so a listener can only learn them from the zone.
    EventPoint* station = room->EventPoints.front().Get();
    station->actor = engine::Handle<EventActor>(hobo);
    station->SetBusy();
    sleeping->LastUsedRoom = engine::Handle<RoomController>(room);
    sleeping->LastActor = engine::Handle<EventActor>(hobo);
    sleeping->OnActivated.Raise();
  }
};

TEST(RoomAnarchyIncidentTest, TheRecruitBlocksTheRoomOnArrivalAndGoesOnWhenThePadsAreFull) {
  AnarchyShelter shelter;
  shelter.Admit();  // not armed yet: nobody is recruited
  EXPECT_FALSE(shelter.anarchy->RecruitedHobo);
  shelter.anarchy->Activate(shelter.scheduler);
  // The same admission is repeated once the incident is armed, so arming is the only difference
  // between the two outcomes.
  shelter.Admit();
  ASSERT_EQ(shelter.anarchy->RecruitedHobo.Get(), shelter.hobo);
  EXPECT_EQ(shelter.fittings->RoomAnarchyIncident.Get(), shelter.anarchy);
  // The interact fires when the recruit arrives, which makes its count the signal to wait for.
  ASSERT_TRUE(shelter.StepUntil([&] { return shelter.shown == 1; }));
  EXPECT_TRUE(shelter.room->isBusy);
  // The recruit gives up its station although the room as a whole is now busy.
  EXPECT_TRUE(shelter.room->EventPoints.front()->isFree);
  EXPECT_FALSE(shelter.anarchy->ShowAnimation);

  shelter.fittings->EndIncident();
  EXPECT_FALSE(shelter.anarchy->Activated);
  EXPECT_FALSE(shelter.room->isBusy);
  EXPECT_FALSE(shelter.fittings->RoomAnarchyIncident);
  EXPECT_EQ(shelter.tasks.Resolved(), 1);
}

TEST(RoomAnarchyIncidentTest, AnUpgradeThatTookTheWalkingRecruitStillFreesTheRoomOnce) {
  AnarchyShelter shelter;
  shelter.anarchy->Activate(shelter.scheduler);
  shelter.Admit();
  // No frame has run since the admission, so the recruit is lost before it can reach the stand
  // point and the interact is never shown.
  shelter.world.Destroy(shelter.hobo->object());  // removed with the old room
  shelter.Step(0.2);
  // The incident must end without its recruit, and the second end through the fittings must not
  // report another task.
  shelter.anarchy->Deactivate();
  shelter.fittings->EndIncident();
  EXPECT_FALSE(shelter.anarchy->Activated);
  EXPECT_FALSE(shelter.anarchy->RecruitedHobo);
  EXPECT_FALSE(shelter.room->isBusy);
  EXPECT_EQ(shelter.shown, 0);
  EXPECT_EQ(shelter.tasks.Resolved(), 1);
}

}  // namespace
}  // namespace game
