#include <gtest/gtest.h>

#include "game/economy/carry/ObjectGetter.h"
#include "game/economy/stacks/StackManager.h"
#include "game/kit/tags/ConnectController.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"
#include "game/shelter/points/PointWithActicator.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/workers/ActivatorWorker.h"
#include "game/shelter/workers/CleanerActor.h"
#include "game/shelter/workers/DeliveryActor.h"
#include "game/shelter/workers/SupplierWorker.h"
#include "game/shelter/workers/WorkerWorld.h"

namespace game {
namespace {

/// Rooms of stations and shelves on the bots' floor, and the workers that serve them.
struct RoomWorld : test::WorkerWorld {
  RoomWorld() {
    world.types.Add<EventPoint>().Add<PointWithActicator>().Add<ObjectDispenserPreEventPoint>();
    world.types.Add<ConnectController>().Add<StackManager>().Add<ObjectGetter>().Add<RoomController>();
    world.types.Add<CleanerActor>().Add<ActivatorWorker>().Add<ActivatorAndCleanerWorker>();
    world.types.Add<DeliveryActor>().Add<SupplierWorker>();
  }

  template <typename T, typename Setup>
  T& Make(const char* name, engine::Vec3 position, Setup&& setup) {
    engine::Object& made = world.BeginConstruction(name, nullptr);
    made.transform().SetPosition(position);
    T& component = made.AddComponent<T>();
    setup(component);
    world.FinishConstruction(made);
    return component;
  }
  EventPoint& Station(const char* name, engine::Vec3 position) {
    return Make<EventPoint>(name, position, [](EventPoint&) {});
  }
  /// A shelf with a stack of `room` places, holding `items` of them.
  ObjectDispenserPreEventPoint& Shelf(const char* name, engine::Vec3 position, int room, int items) {
    engine::Object& made = world.BeginConstruction(name, nullptr);
    made.transform().SetPosition(position);
    made.AddComponent<ConnectController>();
    made.AddComponent<StackManager>().Size = {room, 1, 1};
    auto& shelf = made.AddComponent<ObjectDispenserPreEventPoint>();
    world.FinishConstruction(made);
    for (int i = 0; i < items; ++i) shelf.StackManager->AddToStack(&Item(soup));
    return shelf;
  }
  RoomController& Room(const char* name, std::vector<EventPoint*> stations,
                       std::vector<PreEventPoint*> shelves = {}) {
    return Make<RoomController>(name, {0, 0, 0}, [&](RoomController& room) {
      room.config = std::make_shared<RoomIncomeConfig>();
      for (EventPoint* station : stations) room.EventPoints.emplace_back(station);
      for (PreEventPoint* shelf : shelves) room.PreEventPoints.emplace_back(shelf);
    });
  }
  template <typename W, typename Setup>
  W& Worker(const char* name, engine::Vec3 position, int capacity, Setup&& setup) {
    engine::Object& bot = WorkerBot(name, position, capacity, [&](engine::Object& o) {
      W& worker = o.AddComponent<W>();
      worker.StartWork.AddListener([this] { ++started; });
      worker.EndWork.AddListener([this] { ++ended; });
      setup(worker);
    });
    return *bot.GetComponent<W>();
  }

  std::shared_ptr<Tag> soup = MakeTag("Soup");
  engine::Transform& dock = Point("Dock", {0, 0, 8});
  int started = 0;
  int ended = 0;
};

TEST(CleanerActorTest, CleansTheNearestDirtyStationThenTheNextThenGoesToItsDock) {
  RoomWorld w;
  EventPoint& near = w.Station("Near", {3, 0, 0});
  EventPoint& far = w.Station("Far", {-7, 0, 0});
  far.CloseEventPoint();  // dirty before the worker starts: queued at once
  RoomController& room = w.Room("Room", {&near, &far});
  auto& cleaner = w.Worker<CleanerActor>("Cleaner", {0, 0, 0}, 0, [&](CleanerActor& c) {
    c.Rooms.emplace_back(&room);
    c.DockPoint = &w.dock;
  });
  EXPECT_EQ(room.Workers.size(), 1u);
  w.Step(0.05);
  EXPECT_TRUE(cleaner.isBusy());
  near.CloseEventPoint();  // nearer, but the cleaner is on its way and keeps going
  ASSERT_TRUE(w.WalkUntilAt(cleaner.object(), far.transform()));
  EXPECT_EQ(w.started, 1);
  EXPECT_FALSE(cleaner.isBusy());

  far.OpenEventPoint();  // cleaned
  ASSERT_TRUE(w.WalkUntilAt(cleaner.object(), near.transform()));
  EXPECT_EQ(w.started, 2);
  near.OpenEventPoint();
  ASSERT_TRUE(w.WalkUntilAt(cleaner.object(), w.dock));
  EXPECT_TRUE(cleaner.pointsToWork.empty());

  // Turning dirty again and again is heard once per time: one listener each, one entry.
  size_t cleanListeners = near.OnActivated.Count();
  size_t dirtyListeners = near.OnDisactivated.Count();
  for (int i = 0; i < 3; ++i) {
    near.CloseEventPoint();
    near.OpenEventPoint();
  }
  EXPECT_EQ(near.OnActivated.Count(), cleanListeners);
  EXPECT_EQ(near.OnDisactivated.Count(), dirtyListeners);
  int endsBefore = w.ended;
  near.CloseEventPoint();
  EXPECT_EQ(w.ended, endsBefore + 1) << "one plan per change";
  EXPECT_EQ(cleaner.pointsToWork.size(), 1u);
  // The station cleaned by someone else on the way: back to the dock at once.
  near.OpenEventPoint();
  EXPECT_FALSE(cleaner.isBusy());
  ASSERT_TRUE(w.WalkUntilAt(cleaner.object(), w.dock));
}

TEST(CleanerActorTest, MovingToANewRoomDropsTheOldStationsAndQueuesTheNewDirtyOnes) {
  RoomWorld w;
  EventPoint& old = w.Station("Old", {-4, 0, 0});
  EventPoint& fresh = w.Station("Fresh", {4, 0, 0});
  fresh.CloseEventPoint();
  RoomController& oldRoom = w.Room("Old Room", {&old});
  RoomController& newRoom = w.Room("New Room", {&fresh});
  auto& cleaner = w.Worker<CleanerActor>("Cleaner", {0, 0, 3}, 0,
                                         [&](CleanerActor& c) { c.Rooms.emplace_back(&oldRoom); });
  EXPECT_EQ(cleaner.DockPoint->object().name, "Cleaner_DockPoint");
  w.Step(0.05);
  old.CloseEventPoint();
  EXPECT_TRUE(cleaner.isBusy());

  cleaner.RemoveRoom(&oldRoom);
  cleaner.AddRoom(&newRoom);
  EXPECT_TRUE(oldRoom.Workers.empty());
  EXPECT_EQ(newRoom.Workers.size(), 1u);
  ASSERT_EQ(cleaner.pointsToWork.size(), 1u);
  EXPECT_EQ(cleaner.pointsToWork[0].Get(), &fresh);
  ASSERT_TRUE(w.WalkUntilAt(cleaner.object(), fresh.transform()));
  old.OpenEventPoint();
  old.CloseEventPoint();
  EXPECT_EQ(cleaner.pointsToWork.size(), 1u) << "the old room's station no longer calls";

  // A destroyed station leaves the list through an empty removal.
  cleaner.pointsToWork.emplace_back(&old);
  w.world.Destroy(old.object());
  w.Step(0.05);
  cleaner.RemoveFromList(nullptr);
  EXPECT_EQ(cleaner.pointsToWork.size(), 1u);

  // Hidden, it ignores every request to plan.
  cleaner.object().SetActive(false);
  int ends = w.ended;
  fresh.OpenEventPoint();
  EXPECT_TRUE(cleaner.pointsToWork.empty());
  EXPECT_EQ(w.ended, ends);
}

/// A station in use with three places to serve it from: A hidden, B and C shown.
struct ServedStation {
  explicit ServedStation(RoomWorld& w)
      : a(Addition(w, "A", {-6, 0, -4}, false)),
        b(Addition(w, "B", {-3, 0, -4}, true)),
        c(Addition(w, "C", {3, 0, -4}, false)),
        station(w.Make<EventPoint>("Counter", {0, 0, -6},
                                   [&](EventPoint& e) {
                                     e.AdditionPoints = {&a, &b, &c};
                                   })),
        room(w.Room("Kitchen", {&station})) {}

  static PointWithActicator& Addition(RoomWorld& w, const char* name, engine::Vec3 position, bool shown) {
    auto& point = w.Make<PointWithActicator>(name, position, [](PointWithActicator&) {});
    point.object().SetActive(shown);
    return point;
  }
  /// A hobo starts its use of the station.
  void StartUse() {
    station.SetBusy();
    station.ActorIsWorking = true;
    station.StartAction.Invoke(&station.transform());
  }

  PointWithActicator& a;
  PointWithActicator& b;
  PointWithActicator& c;
  EventPoint& station;
  RoomController& room;
};

TEST(ActivatorWorkerTest, ServesTheShownAdditionPointsInOrderOnceEachAndReturnsToItsDock) {
  RoomWorld w;
  ServedStation kitchen(w);
  auto& server = w.Worker<ActivatorWorker>("Server", {0, 0, 4}, 0, [&](ActivatorWorker& s) {
    s.Rooms.emplace_back(&kitchen.room);
    s.DockPoint = &w.dock;
  });
  w.Step(0.05);
  // Two use starts in a row: two plans that overlap must send the worker once.
  kitchen.StartUse();
  kitchen.station.StartAction.Invoke(&kitchen.station.transform());
  w.Step(0.2);
  ASSERT_EQ(server.pointsToWork.size(), 2u);
  EXPECT_EQ(server.pointsToWork[0].Get(), &kitchen.b);
  EXPECT_EQ(server.pointsToWork[1].Get(), &kitchen.c);
  ASSERT_TRUE(w.WalkUntilAt(server.object(), kitchen.b.transform()));
  w.Step(0.3);
  EXPECT_EQ(w.started, 1);
  EXPECT_TRUE(server.isBusy()) << "it waits at the point";

  // B is served; on the way to C the player serves C: its arrival must not start work there.
  kitchen.b.OnActivated.Raise(&kitchen.b);
  w.Step(0.2);
  EXPECT_TRUE(server.isBusy());
  kitchen.station.ActorIsWorking = false;
  kitchen.station.SetFree();
  kitchen.station.EndAction.Invoke(nullptr);
  EXPECT_TRUE(server.pointsToWork.empty()) << "the use is over";
  EXPECT_TRUE(server.isBusy()) << "but it keeps walking to C";
  kitchen.c.OnActivated.Raise(&kitchen.c);
  ASSERT_TRUE(w.WalkUntilAt(server.object(), w.dock));
  w.Step(0.3);
  EXPECT_EQ(w.started, 1);
  EXPECT_FALSE(server.isBusy());

  // The fire restarts the worker: still one listener on each of the station's events.
  size_t starts = kitchen.station.StartAction.listeners.Count();
  size_t ends = kitchen.station.EndAction.listeners.Count();
  server.OnStart();
  EXPECT_EQ(kitchen.station.StartAction.listeners.Count(), starts);
  EXPECT_EQ(kitchen.station.EndAction.listeners.Count(), ends);

  // Moved away from the room, its station's uses no longer reach it.
  server.RemoveRoom(&kitchen.room);
  kitchen.StartUse();
  w.Step(0.3);
  EXPECT_TRUE(server.pointsToWork.empty());
}

TEST(ActivatorWorkerTest, TheTwinAlsoQueuesTheStationAndTheEndOfTheUseDropsTheQueue) {
  RoomWorld w;
  ServedStation kitchen(w);
  kitchen.b.object().SetActive(false);
  auto& twin = w.Worker<ActivatorAndCleanerWorker>("Twin", {0, 0, 4}, 0, [&](ActivatorAndCleanerWorker& s) {
    s.Rooms.emplace_back(&kitchen.room);
    s.DockPoint = &w.dock;
  });
  w.Step(0.05);
  kitchen.StartUse();
  w.Step(0.1);
  ASSERT_EQ(twin.pointsToWork.size(), 1u) << "no shown point: only the station itself";
  EXPECT_EQ(twin.pointsToWork[0].Get(), &kitchen.station);
  ASSERT_TRUE(w.WalkUntilAt(twin.object(), kitchen.station.transform()));
  kitchen.station.OpenEventPoint();  // clean and open: the twin is done there
  EXPECT_FALSE(twin.isBusy());

  // For the plain worker, the end of the use empties a queue headed by the station's points.
  auto& server = w.Worker<ActivatorWorker>("Server", {2, 0, 4}, 0, [&](ActivatorWorker& s) {
    s.Rooms.emplace_back(&kitchen.room);
    s.DockPoint = &w.dock;
  });
  kitchen.b.object().SetActive(true);
  w.Step(0.05);
  kitchen.StartUse();
  w.Step(0.1);
  ASSERT_FALSE(server.pointsToWork.empty());
  kitchen.station.EndAction.Invoke(nullptr);
  EXPECT_TRUE(server.pointsToWork.empty());
}

TEST(DeliveryActorTest, FillsUpDeliversToTheShelfThatRanOutAndThrowsAwayTheRest) {
  RoomWorld w;
  auto working = w.MakeTag("Delivery");
  ObjectDispenserPreEventPoint& shelf = w.Shelf("Shelf", {6, 0, 0}, 2, 0);
  shelf.SetDisactivated();  // run out: the scene closes it
  engine::Object& getterObject = w.world.CreateObject("Getter", &shelf.transform());
  auto& getter = getterObject.AddComponent<ObjectGetter>();
  RoomController& room = w.Room("Room", {}, {&shelf});
  engine::Transform& source = w.Point("Source", {-6, 0, 0});
  engine::Transform& trash = w.Point("Trash", {0, 0, -6});
  auto& courier = w.Worker<DeliveryActor>("Courier", {0, 0, 2}, 2, [&](DeliveryActor& d) {
    d.Rooms.emplace_back(&room);
    d.DockPoint = &w.dock;
    d.ItemsGetPoint = &source;
    d.TrashCanPoint = &trash;
    d.WorkingTag = working;
  });
  Tags& tags = *courier.object().GetComponent<Tags>();
  Carry& carry = *courier.carry;
  EXPECT_FALSE(tags.HasTag(working));
  ASSERT_TRUE(w.WalkUntilAt(courier.object(), source));
  EXPECT_TRUE(courier.isCollecting);
  EXPECT_TRUE(tags.HasTag(working));
  carry.Add(&w.Item(w.soup));
  carry.Add(&w.Item(w.soup));
  EXPECT_FALSE(tags.HasTag(working));
  ASSERT_TRUE(w.WalkUntilAt(courier.object(), shelf.transform()));
  w.Step(0.05);
  EXPECT_TRUE(tags.HasTag(working)) << "ready to be served at the shelf";

  // The getter takes one item and the shelf is charged again: nothing more to deliver.
  engine::Object* item = carry.Remove();
  shelf.StackManager->AddToStack(item);
  getter.ObjectAction.Invoke(item);
  getter.ObjectAction.Invoke(item);  // heard once
  EXPECT_TRUE(courier.pointsToWork.empty());
  ASSERT_TRUE(w.StepUntil([&] { return carry.isEmpty(); }));
  EXPECT_TRUE(w.Near(courier.object(), trash)) << "emptied at the trash can";
  ASSERT_TRUE(w.WalkUntilAt(courier.object(), w.dock));
  EXPECT_FALSE(tags.HasTag(working));
}

TEST(SupplierWorkerTest, TopsUpTheNearestShelfWaitsWhileItIsFullAndComesBackWhenAHoboTakesOne) {
  RoomWorld w;
  ObjectDispenserPreEventPoint& shelf = w.Shelf("Shelf", {6, 0, 0}, 3, 1);
  engine::Transform& storage = w.Point("Storage", {-6, 0, 0});
  RoomController& room = w.Room("Room", {}, {&shelf});
  auto& supplier = w.Worker<SupplierWorker>("Supplier", {0, 0, 2}, 3, [&](SupplierWorker& s) {
    s.Rooms.emplace_back(&room);
    s.DockPoint = &w.dock;
    s.StoragePoint = &storage;
  });
  Carry& carry = *supplier.carry;
  ASSERT_TRUE(w.WalkUntilAt(supplier.object(), storage)) << "it fills up although no shelf asks";
  for (int i = 0; i < 3; ++i) carry.Add(&w.Item(w.soup));
  EXPECT_FALSE(supplier.isCollecting);
  ASSERT_TRUE(w.WalkUntilAt(supplier.object(), w.dock)) << "nothing has run out yet";

  // A hobo takes the last item: the shelf runs out and calls the supplier.
  engine::Object* last = shelf.StackManager->GetLast();
  shelf.StackManager->RemoveLast();
  w.world.Destroy(*last);
  shelf.OnUncharged.Raise(&shelf);
  EXPECT_TRUE(supplier.isGiving);
  ASSERT_TRUE(w.Reach(supplier.object(), shelf.transform()));
  for (int i = 0; i < 3; ++i) {
    engine::Object* item = carry.Remove();
    if (i < 2) shelf.StackManager->AddToStack(item);
  }
  EXPECT_TRUE(supplier.isCollecting) << "empty: back to the storage";
  ASSERT_TRUE(w.WalkUntilAt(supplier.object(), storage));
  for (int i = 0; i < 3; ++i) carry.Add(&w.Item(w.soup));
  // The shelf is still queued and has room for one: it goes there, and the shelf fills up.
  ASSERT_TRUE(w.Reach(supplier.object(), shelf.transform()));
  shelf.StackManager->AddToStack(carry.Remove());
  supplier.StopGiving();  // the stack has no room left: the scene's full event
  size_t wakeListeners = shelf.OnActivated.Count();
  for (int i = 0; i < 3; ++i) supplier.StopGiving();
  EXPECT_EQ(shelf.OnActivated.Count(), wakeListeners) << "one wake-up, however often it plans";
  ASSERT_TRUE(w.WalkUntilAt(supplier.object(), w.dock));
  EXPECT_EQ(carry.count(), 2);
  shelf.OnActivated.Raise(&shelf);  // nothing taken yet: still full, it stays
  EXPECT_FALSE(supplier.isGiving);
  engine::Object* taken = shelf.StackManager->GetLast();
  shelf.StackManager->RemoveLast();
  w.world.Destroy(*taken);
  shelf.OnActivated.Raise(&shelf);
  EXPECT_TRUE(supplier.isGiving);
  ASSERT_TRUE(w.Reach(supplier.object(), shelf.transform()));
}

}  // namespace
}  // namespace game
