/*
 * Drives the scheduler through simulated time and checks when it starts incidents and events, in
 * what order, and what stops its countdowns. Each test builds its own SchedulerWorld, hands
 * Scheduler an event interval and an incident delay in seconds, and steps frames past or just
 * short of those moments. The incidents and events are doubles that count checks, activations,
 * failures and offers, so expectations compare counts. Steps end about half a second or more away
 * from a deadline, which keeps frame rounding out of the result.
 */
#include "game/shelter/incidents/IncidentsManager.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "game/shelter/incidents/SchedulerWorld.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace game {
namespace {

using test::CountingIncident;
using test::ScriptedEvent;

TEST(IncidentsManagerTest, EachCycleStartsOneIncidentNeverTheSameRandomPickTwiceAndWarnsBeforeTheEvent) {
  test::SchedulerWorld shelter;
  auto& a = shelter.Make<CountingIncident>("A");
  auto& b = shelter.Make<CountingIncident>("B");
  auto& event = shelter.Make<ScriptedEvent>("Event");
  // Each cycle lasts 20 seconds with the incident due 5 seconds in, so incidents fall near 5, 25
  // and 45 and event turns near 20 and 40.
  IncidentsManager& scheduler = shelter.Scheduler(20, 5, {&a, &b}, {&event});
  int warnings = 0;
  scheduler.onTimeUntilEventStart.AddListener([&] { ++warnings; });

  shelter.Step(4.5);
  EXPECT_EQ(a.activations + b.activations, 0);
  shelter.Step(1);
  ASSERT_EQ(a.activations + b.activations, 1);
  // Either incident may be drawn first, so the test remembers which one it was instead of
  // expecting A or B.
  Incident* first = scheduler.LastUsed.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Activated);

  // The event refuses at 20 s; the next cycle begins at once and picks the other incident.
  shelter.Step(15);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(event.offers, 1);
  shelter.Step(5.5);
  EXPECT_EQ(a.activations, 1);
  EXPECT_EQ(b.activations, 1);
  EXPECT_NE(scheduler.LastUsed.Get(), first);

  // With only the last pick eligible, a cycle starts nothing.
  Incident* last = scheduler.LastUsed.Get();
  // The cast holds because both registered incidents are CountingIncident. The other one was
  // picked last and may not repeat, so the third cycle, due near 45 seconds, finds nobody; this
  // step ends near 46.
  static_cast<CountingIncident*>(first)->eligible = false;
  shelter.Step(20);
  EXPECT_EQ(a.activations + b.activations, 2);
  EXPECT_EQ(scheduler.LastUsed.Get(), last);
}

TEST(IncidentsManagerTest, EventsTakeTurnsFromTheSecondAndFreezeBothCountdownsWhileOneRuns) {
  test::SchedulerWorld shelter;
  auto& a = shelter.Make<ScriptedEvent>("A");
  auto& b = shelter.Make<ScriptedEvent>("B");
  auto& c = shelter.Make<ScriptedEvent>("C");
  auto& incident = shelter.Make<CountingIncident>("Incident");
  // Only C accepts. The first turn starts at index 1, so B refuses, C starts, and A is not asked
  // at all.
  c.canStart = true;
  IncidentsManager& scheduler = shelter.Scheduler(3, 100, {&incident}, {&a, &b, &c});

  shelter.Step(3.5);
  EXPECT_EQ(a.offers, 0);
  EXPECT_EQ(b.offers, 1);
  EXPECT_EQ(c.offers, 1);
  EXPECT_TRUE(scheduler.eventActive);
  EXPECT_EQ(scheduler.currentActiveEvent.Get(), &c);
  EXPECT_EQ(scheduler.currentEventIndex, 2);

  // Without the freeze, the ten seconds stepped next would come off this value and three more
  // event turns would fall due.
  float incidentLeft = scheduler.incidentRemainingTime;
  shelter.Step(10);
  EXPECT_FLOAT_EQ(scheduler.incidentRemainingTime, incidentLeft);
  EXPECT_EQ(a.offers, 0);

  // The event's end starts a full cycle; the next turn begins after C, with A.
  c.canStart = false;
  a.canStart = true;
  // The double answers by calling SetFree on the scheduler that started it, which is how the
  // scheduler learns that the event is over.
  c.DeactivateEvent();
  EXPECT_FALSE(scheduler.eventActive);
  EXPECT_FLOAT_EQ(scheduler.incidentRemainingTime, 100);
  // The turn after index 2 wraps round to index 0. A accepts at once, so B still has its single
  // offer from the first turn.
  shelter.Step(3.5);
  EXPECT_EQ(a.offers, 1);
  EXPECT_EQ(b.offers, 1);
  EXPECT_EQ(scheduler.currentActiveEvent.Get(), &a);
}

TEST(IncidentsManagerTest, AnIntervalOfZeroWithNoStartableEventRetriesOncePerSecondNotForEver) {
  test::SchedulerWorld shelter;
  auto& event = shelter.Make<ScriptedEvent>("Event");
  // An interval of zero makes the event due again as soon as it refuses. Unless the scheduler
  // waits between attempts, a single frame could retry without end.
  shelter.Scheduler(0, 100, {}, {&event});
  shelter.Step(0.5);
  EXPECT_EQ(event.offers, 0);
  shelter.Step(3);
  // After 3.5 seconds in all, one attempt a second gives about three offers, and the bounds leave
  // room for one either way. One attempt a frame would give about 210.
  EXPECT_GE(event.offers, 2);
  EXPECT_LE(event.offers, 4);
}

TEST(IncidentsManagerTest, QueuedIncidentsSkipTheirCheckAndNeverBecomeTheLastRandomPick) {
  test::SchedulerWorld shelter;
  auto& queued = shelter.Make<CountingIncident>("Queued");
  auto& random = shelter.Make<CountingIncident>("Random");
  // The queued incident is made ineligible so that its start proves that Check was not consulted,
  // which the count of zero checks confirms.
  queued.eligible = false;
  IncidentsManager& scheduler = shelter.Scheduler(1000, 2, {&queued, &random});
  scheduler.AddIncidentInQueue(&queued);
  // A null entry must neither start anything nor remain in the queue.
  scheduler.AddIncidentInQueue(nullptr);
  shelter.Step(2.5);
  EXPECT_EQ(queued.activations, 1);
  EXPECT_EQ(queued.checks, 0);
  EXPECT_EQ(random.activations, 0);
  // Had a queued start been recorded here, it would wrongly bar that incident from the next random
  // pick.
  EXPECT_EQ(scheduler.LastUsed.Get(), nullptr);
  EXPECT_TRUE(scheduler.incidentQueue.empty());
}

TEST(IncidentsManagerTest, TheLockHoldsBothCountdownsAtTheFloorUntilReleased) {
  test::SchedulerWorld shelter;
  auto& incident = shelter.Make<CountingIncident>("Incident");
  IncidentsManager& scheduler = shelter.Scheduler(30, 15, {&incident});
  // After 8.5 seconds the event countdown stands near 21.5 and the incident countdown near 6.5,
  // one on each side of the floor of 10.
  shelter.Step(8.5);  // incident countdown below 10
  scheduler.LockIncidentIntoMinimumState();
  // Locking lifts a countdown that is already below the floor back up to it, here from about 6.5
  // to 10.
  EXPECT_FLOAT_EQ(scheduler.incidentRemainingTime, 10);
  // Forty seconds would run out both countdowns. The event countdown falls from about 21.5 and
  // stops at 10.
  shelter.Step(40);
  EXPECT_EQ(incident.activations, 0);
  EXPECT_FLOAT_EQ(scheduler.eventRemainingTime, 10);

  scheduler.UnlockIncidentFromMinimumState();
  // Released from 10, the incident is still waiting after 9 seconds and has started after 11.
  shelter.Step(9);
  EXPECT_EQ(incident.activations, 0);
  shelter.Step(2);
  EXPECT_EQ(incident.activations, 1);
}

TEST(IncidentsManagerTest, PausingKeepsTheCountdownsAndNothingRunsBeforeActivationWhenAskedToWait) {
  test::SchedulerWorld shelter;
  auto& incident = shelter.Make<CountingIncident>("Incident");
  // The last argument turns off the start of its own, so ten seconds pass without using up the
  // delay of 5.
  IncidentsManager& scheduler = shelter.Scheduler(100, 5, {&incident}, {}, nullptr, false);
  shelter.Step(10);
  EXPECT_EQ(incident.activations, 0);
  scheduler.Activate();
  // This leaves about 1.5 of the 5 seconds. The pause keeps that remainder, so 2.5 seconds after
  // the resume are enough; a restarted delay would need 5.
  shelter.Step(3.5);
  scheduler.PauseTimer();
  float left = scheduler.incidentRemainingTime;
  shelter.Step(10);
  EXPECT_FLOAT_EQ(scheduler.incidentRemainingTime, left);
  scheduler.ResumeTimer();
  shelter.Step(2.5);
  EXPECT_EQ(incident.activations, 1);
}

TEST(IncidentsManagerTest, KindsOutsideTheAllowedListAreDroppedAndASecondSchedulerRemovesItself) {
  test::SchedulerWorld shelter;
  auto& allowed = shelter.Make<CountingIncident>("Allowed");
  auto& other = shelter.Make<test::OtherIncident>("Other");
  // OtherIncident derives from CountingIncident and is still dropped, so the list is matched
  // against the exact kind and not its bases. The empty first entry and the unknown kind do no
  // harm.
  IncidentsManager& scheduler =
      shelter.Scheduler(100, 100, {&allowed, &other}, {}, ";CountingIncident;Nothing");
  ASSERT_EQ(scheduler.incidents.size(), 1u);
  // The lookup goes by the name of the object, and a dropped incident can no longer be reached
  // through it.
  scheduler.StartIncidentByName("Other");
  EXPECT_EQ(other.activations, 0);
  scheduler.StartIncidentByName("Allowed");
  EXPECT_EQ(allowed.activations, 1);

  IncidentsManager& second = shelter.Scheduler(100, 100, {});
  // The handle can be asked whether the object lives after the scheduler has removed it, when the
  // plain reference must no longer be used.
  engine::Handle<engine::Object> secondObject(&second.object());
  shelter.Step(0.1);
  EXPECT_FALSE(secondObject.IsAlive());
  EXPECT_EQ(IncidentsManager::Instance(shelter.world), &scheduler);
}

TEST(IncidentsManagerTest, EveryApplicationPauseDuringAnIncidentReportsOneFailure) {
  test::SchedulerWorld shelter;
  auto& incident = shelter.Make<CountingIncident>("Incident");
  IncidentsManager& scheduler = shelter.Scheduler(100, 100, {&incident});
  shelter.world.ApplicationPause(true);
  EXPECT_EQ(incident.failures, 0);  // not running yet
  shelter.world.ApplicationPause(false);
  // Started directly, so the delay of 100 seconds plays no part.
  scheduler.StartIncident(&incident);
  shelter.world.ApplicationPause(true);
  shelter.world.ApplicationPause(true);
  shelter.world.ApplicationPause(false);
  shelter.world.ApplicationPause(true);
  shelter.world.ApplicationPause(false);
  shelter.world.ApplicationQuit();
  // Three calls with true arrive while the incident runs, two of them in a row. The resumes and
  // the quit add nothing, and the incident stays active.
  EXPECT_EQ(incident.failures, 3);
  EXPECT_TRUE(incident.Activated);
}

TEST(IncidentsManagerTest, AnEventListEntryThatIsNoEventIsLoggedAndSkipped) {
  test::SchedulerWorld shelter;
  auto& notAnEvent = shelter.Make<CountingIncident>("Not an event");
  auto& event = shelter.Make<ScriptedEvent>("Event");
  event.canStart = true;
  // The turn begins with the second entry, so the scheduler meets the wrong one first, logs it and
  // wraps round to the real event.
  IncidentsManager& scheduler = shelter.Scheduler(1, 100, {}, {&event, &notAnEvent});
  // The expected error is announced before the step that causes it.
  support::ExpectLog::Error("IActivatedEvent");
  shelter.Step(1.5);
  EXPECT_EQ(event.offers, 1);
  EXPECT_TRUE(scheduler.eventActive);
}

/// A component that is no timed event, standing before the event on the event's object.
class Placard : public engine::Component {
 public:
  static void Describe(engine::Schema<Placard>& placard) { placard.Base<engine::Component>(); }
};

TEST(IncidentsManagerTest, ContentNamesTheEventsObjectAndTheSchedulerFindsTheEventAmongItsComponents) {
  test::SchedulerWorld shelter;
  // The content below names component types as text, so Placard has to be registered before the
  // template is instantiated.
  shelter.world.types.Add<Placard>();
  support::TempContent content;
  nlohmann::json stage = {{"name", "Stage"},
                          {"components", {{{"type", "Placard"}}, {{"type", "ScriptedEvent"}}}}};
  // The scheduler is made inactive because its configuration is set from code afterwards. Its
  // event entry is the path of an object and names no component.
  nlohmann::json scheduler = {
      {"name", "Scheduler"},
      {"active", false},
      {"components", {{{"type", "IncidentsManager"}, {"events", {"Shelter/Stage"}}}}}};
  content.Write("Shelter", {{"object", {{"name", "Shelter"}, {"children", {stage, scheduler}}}}});
  engine::Assets assets{shelter.world, content.root()};
  engine::Object* made = assets.Instantiate("Shelter");
  ASSERT_NE(made, nullptr);
  auto& event = *made->transform().Find("Stage")->object().GetComponent<ScriptedEvent>();
  event.canStart = true;
  engine::Object& object = made->transform().Find("Scheduler")->object();
  auto& manager = *object.GetComponent<IncidentsManager>();
  auto settings = std::make_shared<IncidentManagerConfig>();
  settings->EventInterval = 1;
  settings->IncidentDelay = 100;
  manager.config = settings;
  // Activated only now that the configuration is in place, so the countdowns begin with the
  // interval of 1 second.
  object.SetActive(true);

  shelter.Step(1.5);
  EXPECT_EQ(event.offers, 1);
  EXPECT_TRUE(manager.eventActive);
  EXPECT_EQ(manager.currentActiveEvent.Get(), &event);
}

}  // namespace
}  // namespace game
