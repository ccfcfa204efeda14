/*
 * Builds a ready shelter in memory in which a test can start incidents by hand and watch their
 * effects. The constructor registers the types and services first, then lays the navigation floor,
 * the exit, the arrow and the scheduler. Tests add zones, rooms and hobos through the factory
 * methods and drive time with Step or StepUntil. Objects whose fields must be set early are built
 * between BeginConstruction and FinishConstruction. Tests that use templates write them into
 * content and then call UseContent.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/Assets.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/boot/GameTypes.h"
#include "game/economy/currencies/IDailyTaskProgress.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/incidents/LookAtConstraint.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/points/Point.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"
#include "support/TempContent.h"

namespace game::test {

/// Daily-task progress as reported, by task id.
struct CountingTasks : IDailyTaskProgress {
  std::map<std::string, int, std::less<>> progress;
  void TryProgressTask(std::string_view taskId, int amount) override {
    // The map creates a missing id at zero, so a first report of 1 leaves 1 and a second leaves 2.
    progress[std::string(taskId)] += amount;
  }
  void UnlockTask(std::string_view) override {}
  int Resolved() const {
    // A lookup with find keeps the method const and reads an id that was never reported as 0
    // without adding it.
    auto found = progress.find("resolve_incidents");
    return found == progress.end() ? 0 : found->second;
  }
};

/// A small shelter for incidents: the game's types, a navigation floor, a scheduler with its
/// arrow, daily tasks that count, templates written by the test, and zones and rooms made to
/// order.
struct IncidentWorld {
  // Declared first and so destroyed last, after the assets that are built from it.
  engine::World world;
  support::TempContent content;
  // Null until UseContent runs; tests without templates leave it so.
  std::unique_ptr<engine::Assets> assets;
  CountingTasks tasks;
  IncidentsManager* scheduler = nullptr;

  IncidentWorld() {
    RegisterGameTypes(world);
    world.services.Bind<IDailyTaskProgress>(&tasks);
    engine::Object& floor = world.CreateObject("Floor");
    // Lowered by half of the 0.2 height set below; rooms and hobos are placed at height 0.
    floor.transform().SetPosition({0, -0.1f, 0});
    floor.AddComponent<engine::NavSurface>([](engine::NavSurface& surface) {
      surface.size = {40, 0.2f, 40};
    });
    world.GetSystem<engine::NavigationSystem>().Refresh();
    engine::Object& exit = world.CreateObject("Exit");
    exit.transform().SetPosition({15, 0, 15});
    BotNavigation::AddExitPoint(exit.transform());
    engine::Object& arrowObject = world.CreateObject("Arrow");
    // The arrow starts hidden, so a test can read its active flag as the sign that an incident is
    // being pointed out.
    arrowObject.SetActive(false);
    auto& arrow = arrowObject.AddComponent<LookAtConstraint>();
    engine::Object& object = world.BeginConstruction("Scheduler", nullptr);
    scheduler = &object.AddComponent<IncidentsManager>();
    // With no start of its own, the scheduler adds no incidents to those a test activates.
    scheduler->ActivateAtStart = false;
    scheduler->Arrow = engine::Handle<LookAtConstraint>(&arrow);
    world.FinishConstruction(object);
  }

  /// Templates must be written before the first one is asked for.
  void UseContent() {
    assets = std::make_unique<engine::Assets>(world, content.root());
    world.services.Bind<engine::Assets>(assets.get());
  }

  /// A room with `stations` stations, registered with `zone`.
  RoomController& Room(const char* name, Event& zone, engine::Vec3 position, int stations = 1) {
    engine::Object& object = world.BeginConstruction(name, nullptr);
    object.transform().SetPosition(position);
    auto& room = object.AddComponent<RoomController>();
    room.config = std::make_shared<RoomIncomeConfig>();
    for (int i = 0; i < stations; ++i) {
      // Stations are children begun while the room is still under construction, and only the room
      // is finished. With three stations they stand at local x 0, 1 and 2.
      engine::Object& point = world.BeginConstruction(std::string(name) + " Station", &object.transform());
      point.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
      room.EventPoints.emplace_back(&point.AddComponent<EventPoint>());
    }
    world.FinishConstruction(object);
    zone.AddRoom(&room);
    return room;
  }

  Event& Zone(const char* name, int queuePlaces = 0) {
    engine::Object& object = world.BeginConstruction(name, nullptr);
    auto& zone = object.AddComponent<Event>();
    zone.isOpened = true;
    for (int i = 0; i < queuePlaces; ++i) {
      engine::Object& place = world.BeginConstruction(std::string(name) + " Queue", &object.transform());
      // The queue runs backwards from the zone: three places lie at local z 0, -1 and -2.
      place.transform().SetLocalPosition({0, 0, static_cast<float>(-i)});
      zone.QueuePoints.emplace_back(&place.AddComponent<Point>());
    }
    world.FinishConstruction(object);
    return zone;
  }

  /// A hobo that can walk: agent, walking layer, route.
  EventActor& Hobo(const char* name, engine::Vec3 position) {
    engine::Object& object = world.BeginConstruction(name, nullptr);
    object.transform().SetPosition(position);
    object.AddComponent<engine::NavAgent>().speed = 4;
    object.AddComponent<BotNavigation>();
    auto& hobo = object.AddComponent<EventActor>();
    world.FinishConstruction(object);
    return hobo;
  }

  template <typename T>
  T& Make(const char* name) {
    return world.CreateObject(name).AddComponent<T>();
  }

  void Step(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses no
    // frame. Step(0.1) runs 6 frames and Step(4.5) runs 270.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) world.Step(1.0f / 60);
  }
  template <typename Done>
  bool StepUntil(Done&& done, double seconds = 20) {
    // The default of 20 seconds allows 1200 frames. The condition is asked before each frame and
    // once more after the last, so a condition that already holds costs no time.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      world.Step(1.0f / 60);
    }
    return done();
  }
};

}  // namespace game::test
