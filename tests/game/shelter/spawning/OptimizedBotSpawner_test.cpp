/*
 * Checks when hobos are spawned for a route of zones and what becomes of one that finds no place.
 * Two closed zones with a single queue place each make capacity easy to control: a test opens a
 * zone or fills its place, activates a spawner, steps the world and then compares the number of
 * hobos made with the number still present. The last test uses a plain spawner whose hobo gets its
 * one zone by an explicit call.
 */
#include <gtest/gtest.h>

#include "game/shelter/points/Point.h"
#include "game/shelter/spawning/OptimizedBotSpawner.h"
#include "game/shelter/spawning/SetBotEvents.h"
#include "game/shelter/spawning/SetupHoboWithNeeds.h"
#include "game/shelter/spawning/SpawnWorld.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"
#include "game/shelter/zones/EventManager.h"

namespace spawning_test {
namespace {

/// A floor, the hobo template "Hobos/Hobo" and a route of two zones ("Kitchen", "Shower"),
/// each with one queue place and no station, closed until a test opens them; the spawner
/// object carries the hobo spawner and the route setter as in a shelter.
struct RouteWorld : SpawnWorld {
  game::Event* kitchen = nullptr;
  game::Event* shower = nullptr;
  game::OptimizedBotSpawner* spawner = nullptr;
  int made = 0;

  RouteWorld()
      : SpawnWorld([](const support::TempContent& files) {
          // The base constructor writes this template before the body below runs, so the spawner
          // can already refer to it by path.
          WriteHobo(files, "Hobos/Hobo", "Hobo", {{{"type", "BotNavigation"}}, {{"type", "EventActor"}}});
        }) {
    kitchen = &Zone("Kitchen", {-4, 0, 4});
    shower = &Zone("Shower", {4, 0, 4});
    auto& manager = world.CreateObject("Zones").AddComponent<game::EventManager>();
    // The list order is the route order, so the kitchen is the first zone a hobo tries.
    manager.EventsList.items() = {engine::Handle<game::Event>(kitchen), engine::Handle<game::Event>(shower)};

    // The object is kept under construction until the spawner and the route setter refer to each
    // other, so neither starts half wired.
    engine::Object& object = world.BeginConstruction("Hobo Spawner", nullptr);
    spawner = &object.AddComponent<game::OptimizedBotSpawner>();
    spawner->spawnObjects.objects.push_back({"Hobos/Hobo", 1, true});
    auto& setter = object.AddComponent<game::SetBotEvents>();
    setter.eventManager = engine::Handle<game::EventManager>(&manager);
    spawner->setBotEvents = engine::Handle<game::SetBotEvents>(&setter);
    world.FinishConstruction(object);
    spawner->OnObjectSpawn.AddListener([this] { ++made; });
  }

  // The queue place is a child under construction with its root, and finishing the root completes
  // both. Only the place is moved to `at`; the zone's root keeps its default position.
  game::Event& Zone(const char* name, engine::Vec3 at) {
    engine::Object& root = world.BeginConstruction(name, nullptr);
    engine::Object& place = world.BeginConstruction(std::string(name) + " Queue", &root.transform());
    place.transform().SetPosition(at);
    auto& queue = place.AddComponent<game::Point>();
    auto& zone = root.AddComponent<game::Event>([&](game::Event& made) {
      made.isOpened = false;
      // With automatic activation off, a zone opens when a test sets isOpened and not by itself.
      made.AutoActivate = false;
      made.QueuePoints = {engine::Handle<game::Point>(&queue)};
    });
    world.FinishConstruction(root);
    return zone;
  }
  // Index 0 is valid because Zone() gives each zone exactly one queue place.
  game::Point& Queue(game::Event& zone) { return *zone.QueuePoints[0].Get(); }
  // Counts the hobos present now, while `made` counts spawns, so a hobo made and then removed
  // shows up as a difference between the two.
  size_t Hobos() { return world.FindAll<game::EventActor>().size(); }
};

TEST(OptimizedBotSpawner, MakesAHoboOnlyWhileAnOpenZoneCanTakeOne) {
  RouteWorld rig;
  rig.spawner->Activate();
  rig.Step(0.1);
  EXPECT_EQ(rig.made, 0) << "every zone closed";
  EXPECT_FALSE(rig.spawner->GoToNextZone());

  rig.kitchen->isOpened = true;
  rig.spawner->Activate();
  rig.Step(0.1);
  EXPECT_EQ(rig.made, 1);
  ASSERT_EQ(rig.Hobos(), 1u);
  EXPECT_FALSE(rig.Queue(*rig.kitchen).isFree) << "the hobo took the kitchen's queue place";
  EXPECT_TRUE(rig.world.FindAll<game::EventActor>()[0]->zones.SharesWith(
      rig.world.FindFirst<game::EventManager>()->EventsList))
      << "every hobo walks the very route list";
  // The kitchen's one place is taken and the shower is still closed, so there is no zone left to
  // send a hobo to.
  EXPECT_FALSE(rig.spawner->GoToNextZone()) << "the only open zone is full now";
}

TEST(OptimizedBotSpawner, AHoboTurnedAwayAtTheFirstZoneNeverTakesAPlace) {
  RouteWorld rig;
  rig.kitchen->isOpened = true;
  rig.shower->isOpened = true;
  // Marks the place as taken without an actor, so no hobo stands there who could free it during
  // the test.
  rig.Queue(*rig.kitchen).SetBusy(nullptr);
  // The shower could take one, so hobos are made; the kitchen's full queue removes each at once.
  for (int i = 0; i < 3; ++i) {
    // Each activation gets its own 0.1 s, so one hobo is made and removed before the next is asked
    // for.
    rig.spawner->Activate();
    rig.Step(0.1);
  }
  EXPECT_EQ(rig.made, 3);
  EXPECT_EQ(rig.Hobos(), 0u);
  EXPECT_TRUE(rig.Queue(*rig.shower).isFree) << "a removed hobo never started its route";
  EXPECT_TRUE(rig.shower->actorQueue.empty());
}

TEST(SetupHoboWithNeeds, RoutesTheHoboToItsOneZoneOrRemovesItWhenItIsFull) {
  RouteWorld rig;
  rig.shower->isOpened = true;
  engine::Object& object = rig.world.BeginConstruction("Shower Hobo Spawner", nullptr);
  auto& spawner = object.AddComponent<game::OneObjectSpawner>();
  spawner.spawnObject = "Hobos/Hobo";
  auto& setup = object.AddComponent<game::SetupHoboWithNeeds>();
  setup._event = engine::Handle<game::Event>(rig.shower);
  setup.spawner = engine::Handle<game::Spawner>(&spawner);
  rig.world.FinishConstruction(object);

  game::EventActor* hobo = nullptr;
  // The listener stays connected and writes to `hobo` on every spawn, so after the second
  // activation the variable points to the new hobo.
  spawner.AfterSpawn.Add([&](engine::Object* made) { hobo = made->GetComponent<game::EventActor>(); });
  spawner.Activate();
  rig.Step(0.5);
  ASSERT_NE(hobo, nullptr);
  EXPECT_TRUE(rig.Queue(*rig.shower).isFree) << "with no zones it stands until the scene sends it";
  // This call does the routing: it gives the hobo its single zone and sends it off, and the queue
  // place is taken before the call returns.
  setup.SetEventAndGo(hobo);
  EXPECT_FALSE(rig.Queue(*rig.shower).isFree);
  EXPECT_EQ(hobo->zones.size(), 1u);

  spawner.Activate();
  game::EventActor* second = hobo;
  rig.Step(0.1);
  setup.SetEventAndGo(second);
  // The removal takes effect at the end of the frame; the one hobo counted afterwards is the
  // first, which still holds the place.
  rig.world.FlushEndOfFrame();
  EXPECT_EQ(rig.Hobos(), 1u) << "the full zone removes the second hobo";
}

}  // namespace
}  // namespace spawning_test
