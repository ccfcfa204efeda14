#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/economy/carry/PickUp.h"
#include "game/economy/hints/HintsManager.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/shelter/events/PandemicIncident.h"
#include "game/shelter/events/StageRoom.h"
#include "game/shelter/events/TweenAnimation.h"
#include "game/shelter/incidents/FireIncident.h"
#include "game/shelter/incidents/Incident.h"
#include "game/shelter/incidents/LookAtConstraint.h"
#include "game/shelter/incidents/RoomAnarchyIncident.h"
#include "game/shelter/incidents/SmellyHoboIncident.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"
#include "play/SecondShelter.h"

namespace {

/// The second shelter's incidents, as a player meets them once the hall's rooms are open.
class Incidents : public play::SecondShelter {
 protected:
  void SetUp() override {
    Open();
    OpenTheHall();
  }

  game::Incident& Named(const std::string& name) { return Get<game::Incident>(name); }
  /// Whether the object at `path` shows; paths are taken from their first object on.
  bool Shown(const std::string& path) {
    try {
      return Find(path).activeInHierarchy();
    } catch (const std::runtime_error&) {
      return false;
    }
  }
  bool ArrowShown() { return Scheduler().Arrow && Scheduler().Arrow->object().activeSelf(); }
  bool HintOf(game::Incident& incident) {
    game::HintsManager* hints = game::HintsManager::Instance(*world);
    return hints != nullptr && hints->previousIncidentHint == incident.HintData &&
           hints->currentPriority == game::HintsManager::HintPriority::Incident;
  }

  /// Leaves the scheduler only `incident` to choose from and lets its countdown run out, again
  /// until the incident can start (a queue fight waits for a queue).
  bool ScheduledStart(game::Incident& incident, double seconds = 120) {
    Scheduler().incidents = {engine::Handle<game::Incident>(&incident)};
    Scheduler().LastUsed = {};
    Scheduler().incidentRemainingTime = 1;
    return StepUntil(
        [&] {
          if (!incident.Activated && !Scheduler().isIncidentTimerRunning) {
            Scheduler().RestartTimer();
            Scheduler().incidentRemainingTime = 1;
          }
          return incident.Activated;
        },
        seconds);
  }

  /// Stands at `admitAt` (a reception) until `pad` shows, then on the pad until `incident` ends.
  bool ByPad(const std::string& admitAt, const std::string& pad, game::Incident& incident) {
    if (!admitAt.empty())
      StandUntil(
          admitAt, [&] { return Shown(pad); }, 300);
    return StandUntil(pad, [&] { return !incident.Activated; });
  }

  /// The pad of whichever sleeping room the anarchy took, or empty while none shows.
  std::string AnarchyPad() {
    for (const char* pad :
         {"Sleeping Area/Anarchy/Restore Order", "Sleeping Area/More Beds/Anarchy/Restore Order"}) {
      if (Shown(pad)) return pad;
    }
    return "";
  }

  /// Frees every stunned hobo by standing on its pad; one stunned by the door, where the
  /// player would step onto the exit's pad, frees itself as its pad fills alone.
  void FreeTheStunned() {
    const engine::Vec3 exit = Find("Exit Previous/Pad").transform().position();
    for (int pads = 0; pads < 30 && world->Find("Stun Pad") != nullptr; ++pads) {
      engine::Handle<engine::Object> pad(world->Find("Stun Pad"));
      if (glm::distance(pad->transform().position(), exit) > 3.5f) Go(pad->transform().position(), 10);
      StepUntil([&] { return !pad.IsAlive(); }, 70);
    }
  }
};

// Each kind, started by the scheduler's own countdown: it shows what it is (its hint card, the
// arrow to where to go, and the trouble itself), and a player ends it by walking there and
// standing (or, for a zone whose hobos the player admits, at its reception until it shows).
TEST_F(Incidents, EachKindIsStartedByTheSchedulerSeenForWhatItIsAndResolvedOnFoot) {
  struct Kind {
    std::string name;
    /// Brings the trouble out where it waits for the player, then tells it can be seen.
    std::function<bool()> seen;
    std::function<bool()> resolve;
  };
  const std::vector<Kind> kinds = {
      {"Fire Incident", [&] { return Shown("Kitchen/Fire/Flames") && ArrowShown(); },
       [&] { return ByPad("", "Kitchen/Fire/Extinguish", Named("Fire Incident")); }},
      {"Room Anarchy Incident",
       [&] {
         StandUntil(
             "Sleeping Area Zone/Fittings/Reception", [&] { return !AnarchyPad().empty(); }, 300);
         return !AnarchyPad().empty() && ArrowShown();
       },
       [&] { return ByPad("", AnarchyPad(), Named("Room Anarchy Incident")); }},
      {"Food Fight Incident", [&] { return world->Find("Fight Group") != nullptr; },
       [&] {
         auto& fight = Named("Food Fight Incident");
         return StepUntil(
             [&] {
               if (!fight.Activated) return true;
               if (world->Find("Fight Group") != nullptr)
                 StandUntil(
                     "Fight Group/Pad", [] { return false; }, 0.5);
               return !fight.Activated;
             },
             120);
       }},
      {"Queue Fight Incident", [&] { return world->Find("Queue Pad") != nullptr && ArrowShown(); },
       [&] { return StandUntil("Queue Pad", [&] { return !Named("Queue Fight Incident").Activated; }); }},
      {"Smelly Hobo Incident",
       [&] {
         // Its smell stuns the visitors it passes; each stands dizzy on a pad of its own.
         EXPECT_TRUE(StepUntil([&] { return world->Find("Stun Pad") != nullptr; }, 120))
             << "it stunned a visitor";
         // The arrow points at it, or, once it has been picked up, the other one at the showers.
         return world->Find("Smelly Hobo") != nullptr && (ArrowShown() || Active("Arrow To Showers"));
       },
       [&] {
         FreeTheStunned();
         engine::Handle<engine::Object> hobo(world->Find("Smelly Hobo"));
         // Freeing the stunned may have walked it into the player's arms and on to the wash.
         if (!hobo.IsAlive()) return !Named("Smelly Hobo Incident").Activated;
         auto* pickUp = hobo->GetComponent<game::PickUp>();
         for (int tries = 0; tries < 30 && pickUp->active; ++tries) Go(hobo->transform().position(), 1.5);
         return StandUntil(
             "Shower/Wash/Drop Zone", [&] { return !Named("Smelly Hobo Incident").Activated; }, 30);
       }},
      {"Trash Drop Incident",
       [&] {
         StandUntil(
             "Barbershop Zone/Fittings/Reception", [&] { return Shown("Trash Drop Incident/Pad"); }, 300);
         StepUntil([&] { return world->Find("Trash") != nullptr; }, 5);
         return Shown("Trash Drop Incident/Pad") && world->Find("Trash") != nullptr && ArrowShown();
       },
       [&] { return ByPad("", "Trash Drop Incident/Pad", Named("Trash Drop Incident")); }},
  };

  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // Out of the way: far from the kitchen, which would not burn with the player beside it, and
    // from the smelly hobo's patrol and the spot where it appears, whose smell would pick it up
    // at once; and off the exit's pad, which would take the player out of the shelter.
    Go({-5.6, 0, -8.4});
    game::Incident& incident = Named(kind.name);
    ASSERT_TRUE(ScheduledStart(incident)) << "the scheduler started it";
    EXPECT_TRUE(kind.seen()) << "it can be seen for what it is";
    EXPECT_TRUE(HintOf(incident)) << "its hint card says what to do";
    ASSERT_TRUE(kind.resolve()) << "resolved on foot";
    EXPECT_FALSE(incident.Activated);
    Step(1);
    EXPECT_FALSE(ArrowShown()) << "the arrow goes with the incident";
    EXPECT_FALSE(HintOf(incident));
    FreeTheStunned();
  }
}

// The anarchy takes the room the sleeping zone last sent a hobo to, so every room of that zone
// needs the fittings where the recruit stands and the pad that calms it.
TEST_F(Incidents, EverySleepingRoomHasItsAnarchyFittings) {
  auto& anarchy = Get<game::RoomAnarchyIncident>("Room Anarchy Incident");
  std::vector<std::string> rooms;
  for (game::RoomController* room : world->FindAll<game::RoomController>(true)) {
    if (room->Event.Get() != anarchy.SleepingEvent.Get()) continue;
    rooms.push_back(room->name());
    EXPECT_NE(room->object().GetComponentInChildren<game::RoomAnarchyController>(true), nullptr)
        << room->name();
  }
  EXPECT_GE(rooms.size(), 2u) << "the sleeping area and its more beds";
}

using SmellyHobo = play::SecondShelter;

// The smelly hobo is caught on foot: walking into its smell picks it up, it stops patrolling
// and the arrow turns to the showers, whose wash zone takes it from the player's arms.
TEST_F(SmellyHobo, TheSmellyHoboIsPickedUpAndWashedAwayAtTheShowers) {
  Open();
  OpenTheHall();
  auto& smelly = Get<game::SmellyHoboIncident>("Smelly Hobo Incident");
  Scheduler().StartIncident(&smelly);
  ASSERT_TRUE(smelly.Activated);
  engine::Handle<engine::Object> hobo(world->Find("Smelly Hobo"));
  ASSERT_TRUE(hobo.IsAlive());
  auto* pickUp = hobo->GetComponent<game::PickUp>();
  EXPECT_FALSE(Active("Arrow To Showers"));

  for (int tries = 0; tries < 30 && pickUp->active; ++tries) Go(hobo->transform().position(), 1.5);
  ASSERT_FALSE(pickUp->active) << "the player caught up with it";
  EXPECT_FALSE(PlayerCarry().isEmpty());
  EXPECT_TRUE(Active("Arrow To Showers")) << "the arrow shows the way to the showers";
  EXPECT_FALSE(Scheduler().Arrow->object().activeSelf());
  Step(3);
  EXPECT_LT(glm::distance(hobo->transform().position(), Player().transform().position()), 2.0f)
      << "carried, it goes where the player goes, not on its patrol";

  ASSERT_TRUE(StandUntil(
      "Shower/Wash/Drop Zone", [&] { return !smelly.Activated; }, 20))
      << "the showers wash it away, which ends the incident";
  EXPECT_FALSE(hobo.IsAlive());
  EXPECT_FALSE(Active("Arrow To Showers"));
  EXPECT_TRUE(PlayerCarry().isEmpty());
}

/// The second shelter with its hall's rooms and the events wing opened by their pads' own
/// wiring, at once, for starting any incident or event where the player stands.
class Interrupted : public play::SecondShelter {
 protected:
  void OpenEverything() {
    world->services.Get<game::AfkFeature>()->OffAfk();
    for (const char* name : {"Soup Kitchen Pad", "Dormitory Pad", "Washroom Pad", "Barbershop Pad",
                             "Emergency Room Pad", "Stage Pad"}) {
      for (game::BuyController* pad : world->FindAll<game::BuyController>(true))
        if (pad->object().name == name && !pad->IsBought()) pad->ActivateWithoutShow();
    }
    Step(1);
  }

  /// Fills the stage's ticket stack from the player's arms, as the player does at its input.
  void FillTheStage() {
    auto& stack = Get<game::SpawnAndStack>("Stage/Tickets");
    while (stack.Count() < stack.MaxCapacity()) {
      engine::Object* ticket =
          assets->Instantiate("Items/Ticket", PlayerCarry().transform().position(), engine::Quat(1, 0, 0, 0));
      ASSERT_TRUE(PlayerCarry().Add(ticket));
      stack.AddFromCarry(&PlayerCarry().transform());
    }
  }

  /// What a running incident or event shows or keeps on the floor, still there.
  std::vector<std::string> Leftovers() {
    std::vector<std::string> left;
    if (Bars() > 0) left.emplace_back("an event bar");
    for (game::TweenAnimation* effect : world->FindAll<game::TweenAnimation>())
      if (effect->object().name == "RedScreen") left.emplace_back("the red overlay");
    if (world->Find("CornerTimer_Celebrity") != nullptr) left.emplace_back("the concert's corner timer");
    if (Banner().IsBannerActive()) left.emplace_back("an offer banner");
    for (game::Incident* incident : world->FindAll<game::Incident>())
      if (incident->Activated) left.push_back(incident->object().name + " still running");
    game::HintsManager* hints = game::HintsManager::Instance(*world);
    if (hints != nullptr && hints->currentPriority == game::HintsManager::HintPriority::Incident)
      left.emplace_back("an incident's hint card");
    game::IncidentsManager* scheduler = game::IncidentsManager::Instance(*world);
    if (scheduler != nullptr && scheduler->Arrow && scheduler->Arrow->object().activeSelf())
      left.emplace_back("the incident arrow");
    for (const char* thing :
         {"Arrow To Showers", "Smelly Hobo", "Sick Hobo", "Celebrity", "Fight Group", "Patient"})
      if (world->Find(thing) != nullptr) left.emplace_back(thing);
    return left;
  }

  /// True when the scheduler's countdowns run: the incident one goes down.
  bool SchedulerCounts() {
    const float before = Scheduler().incidentRemainingTime;
    Step(2.1);
    return Scheduler().incidentRemainingTime < before;
  }
};

// Whatever runs, a pause lets it go on; leaving the shelter, or quitting and starting again,
// leaves no bar, overlay, hint, arrow or incident behind, and the next scheduler counts down.
// Any error logged on the way fails the test.
TEST_F(Interrupted, PausingLeavingOrQuittingMidIncidentOrMidEventLeavesNothingAndTheSchedulerGoesOn) {
  Open();
  struct Trouble {
    std::string name;
    std::function<void()> start;
    std::function<bool()> running;
  };
  auto incident = [&](const std::string& name) -> Trouble {
    return {name, [this, name] { Scheduler().StartIncident(&Get<game::Incident>(name)); },
            [this, name] { return Get<game::Incident>(name).Activated; }};
  };
  auto event = [&](const std::string& name, std::function<void()> start) -> Trouble {
    return {name, std::move(start), [this] { return Scheduler().eventActive; }};
  };
  const std::vector<Trouble> troubles = {
      incident("Fire Incident"),
      incident("Smelly Hobo Incident"),
      incident("Trash Drop Incident"),
      event("Emergency Room",
            [&] { ASSERT_TRUE(Get<game::EmergencyRoom>("Emergency Room").TryStartEvent(&Scheduler())); }),
      event("Pandemic",
            [&] { ASSERT_TRUE(Get<game::PandemicIncident>("Pandemic").TryStartEvent(&Scheduler())); }),
      event("Stage",
            [&] {
              FillTheStage();
              Get<game::StageRoom>("Stage").SetPlayerInRoom(true);
            }),
  };
  enum class Cut { Pause, Leave, Quit };
  for (Cut cut : {Cut::Pause, Cut::Leave, Cut::Quit}) {
    for (const Trouble& trouble : troubles) {
      SCOPED_TRACE(trouble.name + (cut == Cut::Pause ? ", paused" : cut == Cut::Leave ? ", left" : ", quit"));
      ASSERT_TRUE(world->LoadScene("FlopHouse2"));
      Step(2);
      OpenEverything();
      ASSERT_NO_FATAL_FAILURE(trouble.start());
      Step(5);
      ASSERT_TRUE(trouble.running());
      switch (cut) {
        case Cut::Pause:
          world->ApplicationPause(true);
          Step(0.5);
          world->ApplicationPause(false);
          Step(1);
          EXPECT_TRUE(trouble.running()) << "a pause ends nothing";
          break;
        case Cut::Leave:
          ASSERT_TRUE(world->LoadScene("FlopHouse1"));
          Step(3);
          EXPECT_EQ(Leftovers(), std::vector<std::string>{}) << "in the first shelter";
          ASSERT_TRUE(world->LoadScene("FlopHouse2"));
          Step(3);
          EXPECT_EQ(Leftovers(), std::vector<std::string>{}) << "back in the second";
          EXPECT_TRUE(SchedulerCounts());
          break;
        case Cut::Quit:
          Restart("FlopHouse2");
          Step(3);
          EXPECT_EQ(Leftovers(), std::vector<std::string>{});
          EXPECT_TRUE(SchedulerCounts());
          break;
      }
    }
  }
}

/// The first shelter, walked in with the stick: its aisle runs south to north between the rooms.
class FirstShelterTrouble : public play::Steering {};

// The first shelter has no trouble while it is being built; its last room, the wardrobe,
// starts the scheduler, and the fire in the kitchen is then put out on foot.
TEST_F(FirstShelterTrouble, TheSchedulerStartsWithTheLastRoomAndAKitchenFireIsPutOutOnFoot) {
  BootShipped("FlopHouse1");
  world->services.Get<game::AfkFeature>()->OffAfk();
  Step(1);
  EXPECT_EQ(game::IncidentsManager::Instance(*world), nullptr) << "no trouble before the rooms are open";
  for (const char* name :
       {"Sleeping Area Pad", "Kitchen Pad", "Shower Pad", "Barbershop Pad", "Wardrobe Pad"}) {
    for (game::BuyController* pad : world->FindAll<game::BuyController>(true))
      if (pad->object().name == name) pad->ActivateWithoutShow();
  }
  Step(1);
  game::IncidentsManager* scheduler = game::IncidentsManager::Instance(*world);
  ASSERT_NE(scheduler, nullptr) << "the wardrobe's pad starts the scheduler";
  EXPECT_EQ(scheduler->incidents.size(), 3u);

  auto& fire = *Find("Fire Incident").GetComponent<game::Incident>();
  scheduler->incidents = {engine::Handle<game::Incident>(&fire)};
  scheduler->incidentRemainingTime = 1;
  ASSERT_TRUE(StepUntil([&] { return fire.Activated; }, 3)) << "the countdown starts the fire";
  EXPECT_TRUE(Find("Kitchen/Fire/Flames").activeInHierarchy());
  EXPECT_TRUE(scheduler->Arrow->object().activeSelf());
  // Up the aisle and into the kitchen north of its queue, to the pad in front of the stove.
  const engine::Vec3 pad = Find("Kitchen/Fire/Extinguish").transform().position();
  for (engine::Vec3 leg : {engine::Vec3{0, 0, 0.5f}, {-2.0f, 0, 0.5f}, pad}) WalkTo(leg);
  ASSERT_TRUE(StepUntil([&] { return !fire.Activated; }, 30));
  Step(0.5);
  EXPECT_FALSE(Find("Kitchen/Fire/Flames").activeInHierarchy());
  EXPECT_FALSE(scheduler->Arrow->object().activeSelf());
}
}  // namespace
