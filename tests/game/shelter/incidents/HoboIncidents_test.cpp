/*
 * Exercises three shelter incidents in small worlds built by hand: a fight in a queue, a smelly
 * hobo on patrol and a recruit who throws trash from a can. Each shelter struct writes the prefabs
 * its incident needs, builds the zones, rooms and points, and connects them through the incident's
 * public fields. The tests activate the incident with the shared scheduler, bring about its end
 * and then count resolved tasks, which shows whether the end was reported once, or not at all when
 * the shelter is left.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/economy/money_stacks/Droppers.h"
#include "game/kit/actions/Work.h"
#include "game/kit/activators/CollisionActivator.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/incidents/HoboIncidentConfigs.h"
#include "game/shelter/incidents/IncidentWorld.h"
#include "game/shelter/incidents/QueueIncident.h"
#include "game/shelter/incidents/SmellyHoboIncident.h"
#include "game/shelter/incidents/TrashCanDropIncident.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

struct QueueShelter : test::IncidentWorld {
  QueueIncident* fight = nullptr;

  QueueShelter() {
    // The prefabs are written before UseContent, and the incident gets only their paths. The pad's
    // capacity of 10 is a value the incident replaces when it starts.
    content.Write(
        "Incidents/QueuePad",
        {{"object",
          {{"name", "Queue Pad"},
           {"components", {{{"type", "ProgressActivator"}, {"MaxCapacity", 10}}, {{"type", "Work"}}}}}}});
    content.Write("Incidents/Anger", {{"object", {{"name", "Anger"}}}});
    UseContent();
    fight = &Make<QueueIncident>("Queue fight");
    fight->ActivatorPrefab = "Incidents/QueuePad";
    fight->AngryParticlePrefab = "Incidents/Anger";
  }

  /// A zone whose queue holds `count` hobos, the first `arrived` of them at their places.
  Event& Queue(const char* name, int count, int arrived, float x) {
    Event& zone = Zone(name, 4);
    for (int i = 0; i < count; ++i) {
      EventActor& hobo = Hobo("Queued", {x, 0, static_cast<float>(-i)});
      // A free hobo counts as standing at its place. With 3 queued and 2 arrived, the first two
      // are free and the last is still on its way.
      hobo.isFree = i < arrived;
      zone.QueuePoints[static_cast<size_t>(i)]->SetBusy(&hobo.object());
      zone.actorQueue.emplace_back(&hobo);
    }
    fight->EventsWithQueue.emplace_back(&zone);
    return zone;
  }
};

TEST(QueueIncidentTest, OnlyTwoArrivedHobosAtTheHeadCanFight) {
  struct Case {
    int count, arrived;
    bool fights;
  };
  // One hobo is too few, and two do not fight while the second still walks. In the last case a
  // third who has not arrived does not prevent the fight of the two ahead.
  for (Case c : {Case{1, 1, false}, Case{2, 1, false}, Case{2, 2, true}, Case{3, 2, true}}) {
    QueueShelter shelter;
    shelter.Queue("Zone", c.count, c.arrived, 0);
    EXPECT_EQ(shelter.fight->Check(), c.fights) << c.count << " queued, " << c.arrived << " arrived";
  }
}

TEST(QueueIncidentTest, AFightHoldsItsZoneIgnoresChecksAndSecondStartsAndFreesTheSameZone) {
  QueueShelter shelter;
  Event& zone = shelter.Queue("Zone", 3, 3, 0);
  ASSERT_TRUE(shelter.fight->Check());
  shelter.fight->Activate(shelter.scheduler);
  ASSERT_TRUE(shelter.fight->Activated);
  EXPECT_FALSE(zone.isFree);
  // The two fighters get no anger effect; it hangs on those waiting behind them.
  ASSERT_EQ(shelter.fight->AngryParticle.size(), 1u);  // the third hobo is angry
  engine::Object* anger = shelter.fight->AngryParticle.front().Get();
  EXPECT_EQ(anger->transform().parent(), &zone.actorQueue[2]->transform());
  EXPECT_EQ(shelter.fight->Hobo1.Get(), zone.actorQueue[0].Get());

  // This zone could hold a fight of its own, so the checks below show that a running fight neither
  // moves to it nor starts another there.
  Event& other = shelter.Queue("Other", 2, 2, 6);
  EXPECT_FALSE(shelter.fight->Check());
  EXPECT_EQ(shelter.fight->EventToUse.Get(), &zone);
  shelter.fight->Activate(shelter.scheduler);
  EXPECT_EQ(shelter.world.FindAll<Work>().size(), 1u);  // one pad only

  auto* pad = shelter.world.FindFirst<Work>()->object().GetComponent<ProgressActivator>();
  // The incident has raised the prefab's 10 to 500.
  EXPECT_EQ(pad->MaxCapacityValue(), 500);
  // Fills the pad in one go, which ends the fight on a following step.
  pad->Add(500);
  shelter.Step(0.1);
  EXPECT_FALSE(shelter.fight->Activated);
  EXPECT_TRUE(zone.isFree);
  EXPECT_TRUE(other.isFree);
  EXPECT_EQ(shelter.world.FindAll<Work>().size(), 0u);
  EXPECT_TRUE(shelter.fight->AngryParticle.empty());
  // One fight gives one resolved task, although Activate was called twice.
  EXPECT_EQ(shelter.tasks.Resolved(), 1);
}

TEST(QueueIncidentTest, AStartWithNobodyLeftToFightLeavesItOff) {
  QueueShelter shelter;
  // A single hobo has no opponent, so the start has to notice this by itself, as nothing here
  // calls Check first.
  shelter.Queue("Zone", 1, 1, 0);
  shelter.scheduler->StartIncident(shelter.fight);
  EXPECT_FALSE(shelter.fight->Activated);
  EXPECT_EQ(shelter.world.FindAll<Work>().size(), 0u);
}

TEST(SmellyHoboConfigTest, BadPartsOfTheRouteAreSkipped) {
  SmellyHoboIncidentConfig route;
  // Spaces around a number are accepted, so "3 " and " 4" count. The letter, the empty part and
  // the negative number are dropped, and "5x" is dropped whole instead of being read as 5.
  route.openedPoints = "1;x;;-2;3 ; 4;5x";
  EXPECT_EQ(route.PointsIndexes(), (std::vector<int>{1, 3, 4}));
  route.openedPoints = "";
  EXPECT_TRUE(route.PointsIndexes().empty());
}

struct SmellyShelter : test::IncidentWorld {
  Event* showers = nullptr;
  SmellyHoboIncident* smelly = nullptr;
  LookAtConstraint* showerArrow = nullptr;

  // Builds a shower zone with its room, an arrow that starts switched off, and four patrol points
  // at x -6, -3, 0 and 3. The route names 1, 3 and 9, so two of the points are used and one index
  // lies outside the list.
  SmellyShelter() {
    content.Write("Incidents/Smelly",
                  {{"object",
                    {{"name", "Smelly Hobo"},
                     {"components",
                      {{{"type", "NavAgent"}},
                       {{"type", "BotNavigation"}},
                       {{"type", "Collider"}, {"shape", "Sphere"}, {"isTrigger", true}, {"radius", 1}},
                       {{"type", "StunEffect"}},
                       {{"type", "SmellyHoboActor"}}}}}}});
    UseContent();
    showers = &Zone("Showers");
    Room("Shower room", *showers, {6, 0, 6}, 2);
    engine::Object& arrowObject = world.CreateObject("Shower Arrow");
    arrowObject.SetActive(false);
    showerArrow = &arrowObject.AddComponent<LookAtConstraint>();
    smelly = &Make<SmellyHoboIncident>("Smelly hobo");
    smelly->BathroomEvent = engine::Handle<Event>(showers);
    smelly->SmellyHoboPrefab = "Incidents/Smelly";
    smelly->ArowToShowers = engine::Handle<LookAtConstraint>(showerArrow);
    auto settings = std::make_shared<SmellyHoboIncidentConfig>();
    settings->openedPoints = "1;3;9";
    smelly->config = settings;
    for (int i = 0; i < 4; ++i) {
      engine::Object& point = world.CreateObject("Patrol");
      point.transform().SetPosition({static_cast<float>(i) * 3 - 6, 0, -4});
      smelly->MovePoints.emplace_back(&point.transform());
    }
  }

  SmellyHoboActor* Actor() { return world.FindFirst<SmellyHoboActor>(); }
};

TEST(SmellyHoboIncidentTest, PatrolsTheNamedPointsAimsAtTheLastShowerAndEndsWhenWashedAway) {
  SmellyShelter shelter;
  support::ExpectLog::Clear();
  shelter.smelly->Activate(shelter.scheduler);
  ASSERT_TRUE(shelter.smelly->isSpawned);
  SmellyHoboActor* actor = shelter.Actor();
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(actor->points.size(), 2u);  // point 9 does not exist
  // The first stop is index 1, at x -3: the route's numbers count from zero.
  EXPECT_EQ(actor->points[0].Get(), shelter.smelly->MovePoints[1].Get());
  // The incident widens the smell from the prefab's radius of 1 to 2.5.
  EXPECT_FLOAT_EQ(actor->object().GetComponent<engine::Collider>()->radius, 2.5f);
  EXPECT_FALSE(shelter.smelly->Check());  // one smelly hobo at a time

  actor->StopMove();
  actor->ArrowToShowers();
  EXPECT_TRUE(shelter.showerArrow->object().activeSelf());
  // Of the zone's event points, the arrow takes the last one as its target.
  EXPECT_EQ(shelter.showerArrow->sources.at(0).sourceTransform.Get(),
            &shelter.showers->EventPoints.back()->transform());

  // Destroying the actor stands for the shower having washed it away. The incident takes the
  // actor's disappearance as its end, and no other call tells it.
  shelter.world.Destroy(actor->object());
  shelter.Step(0.1);
  EXPECT_FALSE(shelter.smelly->isSpawned);
  EXPECT_FALSE(shelter.smelly->Activated);
  EXPECT_EQ(shelter.tasks.Resolved(), 1);
}

TEST(SmellyHoboIncidentTest, LeavingTheShelterOrQuittingWithTheHoboOutCompletesNothing) {
  {
    SmellyShelter shelter;
    shelter.smelly->Activate(shelter.scheduler);
    // The scene has to be in the build list for LoadScene to accept it.
    shelter.world.buildList = {"Elsewhere"};
    ASSERT_TRUE(shelter.world.LoadScene("Elsewhere"));
    shelter.Step(0.1);
    EXPECT_EQ(shelter.world.FindFirst<SmellyHoboActor>(), nullptr);
    EXPECT_EQ(shelter.tasks.Resolved(), 0);
  }
  SmellyShelter shelter;
  shelter.smelly->Activate(shelter.scheduler);
  // The quit has to come before the destruction. In the test above the same Destroy resolves the
  // task, and here it must not.
  shelter.world.ApplicationQuit();
  shelter.world.Destroy(shelter.Actor()->object());
  shelter.Step(0.1);
  EXPECT_EQ(shelter.tasks.Resolved(), 0);
}

struct TrashShelter : test::IncidentWorld {
  Event* zone = nullptr;
  TrashCanDropIncident* trash = nullptr;
  engine::Object* pad = nullptr;
  CollisionActivator* trigger = nullptr;
  RandomizedDroper* can = nullptr;
  EventActor* hobo = nullptr;
  int thrown = 0;

  // Sets the can at x 4, the stopping point one metre before it at x 3, and the hobo at x -3. The
  // can and the incident are filled in between BeginConstruction and FinishConstruction, so their
  // fields are ready when construction ends. The counting listener keeps this struct's address, so
  // a shelter must not be moved.
  TrashShelter() {
    content.Write("Incidents/Trash",
                  {{"object",
                    {{"name", "Trash"},
                     {"components",
                      {{{"type", "Collider"}, {"shape", "Sphere"}, {"isTrigger", true}, {"radius", 1}},
                       {{"type", "StunEffect"}}}}}}});
    UseContent();
    zone = &Zone("Lounge");
    Room("Lounge room", *zone, {0, 0, 5});
    engine::Object& canObject = world.BeginConstruction("Trash Can", nullptr);
    canObject.transform().SetPosition({4, 0, 0});
    can = &canObject.AddComponent<RandomizedDroper>();
    can->spawnObjects.objects.push_back(SpawnedObject{"Incidents/Trash"});
    world.FinishConstruction(canObject);
    can->AfterSpawn.Add([this](engine::Object*) { ++thrown; });
    pad = &world.CreateObject("Trash Pad");
    pad->AddComponent<ProgressActivator>();
    trigger = &world.CreateObject("Trigger", &pad->transform()).AddComponent<CollisionActivator>();
    // Switched off only after its trigger child exists. The incident turns it on when the recruit
    // is at the can.
    pad->SetActive(false);
    engine::Object& stop = world.CreateObject("Stop");
    stop.transform().SetPosition({3, 0, 0});
    engine::Object& holder = world.BeginConstruction("Trash drop", nullptr);
    trash = &holder.AddComponent<TrashCanDropIncident>();
    trash->UsingEvent = engine::Handle<Event>(zone);
    trash->TrashCanStopPoint = engine::Handle<engine::Transform>(&stop.transform());
    trash->Activator = engine::Handle<engine::Object>(pad);
    trash->TrashCanDroper = engine::Handle<RandomizedDroper>(can);
    world.FinishConstruction(holder);
    hobo = &Hobo("Thrower", {-3, 0, 0});
  }
};

TEST(TrashCanDropIncidentTest, TheRecruitThrowsEveryFewSecondsTurnsForTheTaserAndGoesOnWhenResolved) {
  TrashShelter shelter;
  shelter.trash->Activate(shelter.scheduler);
  EXPECT_FALSE(shelter.pad->activeSelf());
  // The incident changes the prefab itself, from radius 1 to 4, so the pieces made from it
  // afterwards carry the wider smell.
  auto* smell = shelter.assets->Prototype("Incidents/Trash")->GetComponent<engine::Collider>();
  EXPECT_FLOAT_EQ(smell->radius, 4);
  // The zone admits the hobo; it was on its last zone.
  shelter.hobo->zones = SharedList<engine::Handle<Event>>({engine::Handle<Event>(shelter.zone)});
  // The list has one zone, so index 1 is already past its end: the hobo has nowhere further to go.
  shelter.hobo->index = 1;
  shelter.hobo->isFree = false;
  // Has to be set before the event is raised, because Raise passes no actor along.
  shelter.zone->LastActor = engine::Handle<EventActor>(shelter.hobo);
  shelter.zone->OnActivated.Raise();
  ASSERT_EQ(shelter.trash->RecruitedHobo.Get(), shelter.hobo);
  ASSERT_TRUE(shelter.StepUntil([&] { return shelter.pad->activeSelf(); }));
  EXPECT_EQ(shelter.thrown, 1);
  EXPECT_FALSE(shelter.hobo->Navigation()->Stun());  // immune while it throws
  shelter.Step(5.1);
  // One throw on arrival and two more in the next 5.1 seconds.
  EXPECT_EQ(shelter.thrown, 3);

  // Two rounds, so that a turn which was not fully undone would show in the second.
  for (int round = 0; round < 2; ++round) {
    engine::Quat before = shelter.hobo->transform().rotation();
    // The trigger's events are invoked by hand with no collider, so nobody has to walk into it.
    shelter.trigger->onEnter.Invoke(nullptr);
    EXPECT_NEAR(shelter.hobo->transform().eulerAngles().y, 180, 0.5f);
    shelter.trigger->onExit.Invoke(nullptr);
    // For unit rotations a dot product of 1 means the same rotation, so the recruit faces the can
    // again.
    EXPECT_NEAR(glm::dot(shelter.hobo->transform().rotation(), before), 1, 1e-4f);
  }

  shelter.trash->Deactivate();
  // The second call must change nothing; the single resolved task below depends on it.
  shelter.trash->Deactivate();
  EXPECT_TRUE(shelter.hobo->Navigation()->isMoving());  // on its way out
  // Longer than the 5.1 seconds that brought two throws above, so a timer still running would
  // raise the count.
  shelter.Step(6);
  EXPECT_EQ(shelter.thrown, 3);
  EXPECT_FALSE(shelter.trash->RecruitedHobo);
  EXPECT_EQ(shelter.tasks.Resolved(), 1);
}

TEST(TrashCanDropIncidentTest, TrashThrownTowardsAWallLandsOnTheFloorOnTheThrowersSide) {
  TrashShelter shelter;
  // A wall a metre east of the can: without it a third of the throws would come down past it.
  engine::Object& wall = shelter.world.CreateObject("Wall");
  wall.transform().SetPosition({5, 0, 0});
  // The wall is 0.4 thick around x 5, so its near face is at 4.8, the limit checked below. Its
  // length of 40 leaves no way round within a throw's reach.
  wall.AddComponent<engine::NavObstacle>([](engine::NavObstacle& obstacle) {
    obstacle.size = {0.4f, 3, 40};
  });
  // Brings the navigation mesh up to date with the new wall before anything is thrown.
  shelter.world.GetSystem<engine::NavigationSystem>().Refresh();
  shelter.trash->Activate(shelter.scheduler);
  shelter.Step(0.1);
  // With a reach of 3 from x 4, throws could come down anywhere between x 1 and 7 if there were no
  // wall.
  ASSERT_FLOAT_EQ(shelter.can->DropRadius, 3);
  std::vector<engine::Handle<engine::Object>> thrown;
  shelter.can->AfterSpawn.Add([&](engine::Object* made) { thrown.emplace_back(*made); });
  // Works the can directly, since no hobo has been recruited in this test.
  for (int i = 0; i < 40; ++i) shelter.can->Activate();
  // Gives the pieces time to land before their positions are read.
  shelter.Step(3);
  ASSERT_EQ(thrown.size(), 40u);
  const engine::NavMesh& floor = shelter.world.GetSystem<engine::NavigationSystem>().mesh();
  // Starts at the can's own x, so it only falls when a piece lands west of it.
  float westmost = 4;
  for (const auto& piece : thrown) {
    ASSERT_TRUE(piece);
    engine::Vec3 at = piece->transform().position();
    EXPECT_LT(at.x, 4.8f) << "short of the wall";
    EXPECT_LE(std::abs(at.z), 3.01f) << "within the throw's reach";
    EXPECT_TRUE(floor.IsOnMesh(at)) << at.x << ", " << at.z;
    westmost = std::min(westmost, at.x);
  }
  // At least one piece must land more than two of the possible three metres to the west. Dropping
  // everything beside the can would pass the checks above but not this one.
  EXPECT_LT(westmost, 2) << "the throws still spread over the floor";
}

}  // namespace
}  // namespace game
