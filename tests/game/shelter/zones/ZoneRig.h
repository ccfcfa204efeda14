#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/boot/GameTypes.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/meta/crew_speed/BotsSpeedFeature.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/bots/ExitPoint.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"
#include "platform/device/MemoryStorage.h"

namespace game::test {

/// A bare shelter floor for the hobos' route: a navigation mesh 24 m across with the exit in
/// a corner, and helpers that make zones (queue places along x at z = -6, a money stack),
/// rooms of stations (along x at z = 6) and hobos walking a shared route.
struct ZoneRig {
  engine::World world;
  platform::MemoryStorage storage;
  SharedList<engine::Handle<Event>> route;

  ZoneRig() {
    RegisterGameTypes(world);
    world.buildList = {"FlopHouse1"};
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.BindLazy<JsonSaveFeature, ISaveFeature>();
    world.services.Own<BotsSpeedFeature, IBotsSpeed>(std::make_unique<BotsSpeedFeature>());
    world.LoadScene("FlopHouse1");
    engine::Object& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.1f, 0});
    floor.AddComponent<engine::NavSurface>([](engine::NavSurface& surface) {
      surface.size = {24, 0.2f, 24};
    });
    world.GetSystem<engine::NavigationSystem>().Refresh();
    engine::Object& exit = world.CreateObject("Exit");
    exit.transform().SetPosition({10, 0, 10});
    exit.AddComponent<ExitPoint>();
  }

  engine::Transform& Spot(const std::string& name, engine::Vec3 at, engine::Transform* parent = nullptr) {
    engine::Object& made = world.CreateObject(name, parent);
    made.transform().SetPosition(at);
    return made.transform();
  }

  /// A zone with `places` queue places and a money stack, on the route; open when asked.
  Event& Zone(const std::string& name, int places, bool autoActivate = true, float x = 0) {
    engine::Object& root = world.CreateObject(name);
    auto& stack = Spot(name + " Money", {x, 0, -9}, &root.transform())
                      .object()
                      .template AddComponent<game::MoneyStack>();
    world.services.Inject(&stack);
    std::vector<engine::Handle<Point>> queue;
    for (int i = 0; i < places; ++i) {
      auto& place = Spot(name + " Place " + std::to_string(i), {x + 1.5f * static_cast<float>(i), 0, -6},
                         &root.transform());
      queue.emplace_back(&place.object().template AddComponent<Point>());
    }
    auto& zone = root.AddComponent<Event>([&](Event& made) {
      made.AutoActivate = autoActivate;
      made.QueuePoints = queue;
      made.MoneyStack = &stack;
    });
    route.items().emplace_back(&zone);
    return zone;
  }

  /// A room of `stations` stations of the given kind that serves `zone`, bought at once.
  RoomController& Room(Event& zone, int stations, std::shared_ptr<EventPointConfig> kind,
                       std::shared_ptr<RoomIncomeConfig> income = std::make_shared<RoomIncomeConfig>(),
                       float x = 0) {
    engine::Object& root = world.BeginConstruction(zone.object().name + " Room", nullptr);
    std::vector<engine::Handle<EventPoint>> made;
    for (int i = 0; i < stations; ++i) {
      engine::Object& spot = world.BeginConstruction("Station " + std::to_string(i), &root.transform());
      spot.transform().SetPosition({x + 2.0f * static_cast<float>(i), 0, 6});
      made.emplace_back(&spot.AddComponent<EventPoint>([&](EventPoint& station) { station.config = kind; }));
    }
    auto& room = root.AddComponent<RoomController>([&](RoomController& r) {
      r.config = income;
      r.EventPoints = made;
      r.Event = &zone;
    });
    world.FinishConstruction(root);
    room.OpenRoom();
    return room;
  }

  /// A hobo at `at` that walks the rig's route from its first frame.
  EventActor& Hobo(const std::string& name, engine::Vec3 at = {-8, 0, 0}, bool withRoute = true) {
    engine::Object& body = world.BeginConstruction(name, nullptr);
    body.transform().SetPosition(at);
    body.AddComponent<engine::NavAgent>().speed = 6;
    body.AddComponent<BotNavigation>();
    auto& actor = body.AddComponent<EventActor>();
    if (withRoute) actor.SetZones(route);
    world.FinishConstruction(body);
    return actor;
  }

  /// The only station of a new room of `zone`, held by someone else, so that hobos queue.
  EventPoint& HeldStation(Event& zone, float timeOfUse) {
    EventPoint& station = StationOf(Room(zone, 1, Kind(timeOfUse)), 0);
    station.SetBusy();
    return station;
  }

  /// Hobos made one behind the other, stepped until every one stands at its queue place.
  std::vector<EventActor*> Queued(std::initializer_list<const char*> names) {
    std::vector<EventActor*> hobos;
    float z = -4;
    for (const char* name : names) hobos.push_back(&Hobo(name, {-8, 0, z += 2}));
    StepFrames(1);
    bool standing = StepUntil([&] {
      return std::all_of(hobos.begin(), hobos.end(), [](EventActor* hobo) { return hobo->isFree; });
    });
    EXPECT_TRUE(standing) << "the hobos reach their queue places";
    return hobos;
  }

  static std::shared_ptr<EventPointConfig> Kind(float timeOfUse, OffTypeEnum close = OffTypeEnum::None,
                                                int usesToClose = 1, float animationTime = 0) {
    auto kind = std::make_shared<EventPointConfig>();
    kind->TimeOfUse = timeOfUse;
    kind->PointCloseType = close;
    kind->UsesToClose = usesToClose;
    kind->AnimationTime = animationTime;
    return kind;
  }

  static EventPoint& StationOf(RoomController& room, size_t index) {
    return *room.EventPoints.at(index).Get();
  }

  void Step(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) world.Step(1.0f / 60);
  }
  void StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) world.Step(1.0f / 60);
  }
  /// Steps until `done` holds, at most `seconds`; true when it held.
  template <typename Done>
  bool StepUntil(Done&& done, double seconds = 15) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      world.Step(1.0f / 60);
    }
    return done();
  }
};

}  // namespace game::test
