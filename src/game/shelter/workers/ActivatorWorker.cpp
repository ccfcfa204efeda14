/*
 * Drives a worker that serves the points attached to stations in use in its rooms. A station's
 * start or end event leads to a plan, which starts a scan, waits briefly, then walks to the front
 * of the queue, or to the dock when there is nothing to serve. Arrival starts the work, and the
 * point's activation takes it off the queue and frees the worker. Scan and plan overlap in time
 * and meet only in pointsToWork and _isBusy.
 */
#include "game/shelter/workers/ActivatorWorker.h"

#include <algorithm>

#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/rooms/RoomController.h"

namespace game {

void ActivatorWorker::AddRoom(RoomController* Room) {
  if (Room == nullptr) return;
  engine::Handle<engine::Thing> self(this);
  for (const auto& held : Room->EventPoints) {
    EventPoint* station = held.Get();
    if (station == nullptr) continue;
    subscriptions.Once(
        *station, Purpose::UseStarted, station->StartAction.listeners, self,
        std::function<void(engine::Transform*)>([this](engine::Transform*) { GoToNextPoint(); }));
    engine::Handle<EventPoint> heldStation(station);
    subscriptions.Once(*station, Purpose::UseEnded, station->EndAction.listeners, self,
                       std::function<void(engine::Transform*)>([this, heldStation](engine::Transform*) {
                         EventPoint* ended = heldStation.Get();
                         // Only the station whose additions head the queue may discard it; another
                         // station's end leaves the current round alone.
                         if (ended == nullptr || !ServesFirst(*ended)) return;
                         pointsToWork.clear();
                         GoToNextPoint();
                       }));
  }
  engine::Handle<RoomController> room(Room);
  if (std::find(Rooms.begin(), Rooms.end(), room) == Rooms.end()) Rooms.push_back(room);
  // Scan queues nothing while the queue holds anything, so it is emptied to let the new room be
  // considered.
  pointsToWork.clear();
  CheckPoints();
  Room->AddWorker(this);
}

void ActivatorWorker::RemoveRoom(RoomController* Room) {
  engine::Handle<RoomController> room(Room);
  auto held = std::find(Rooms.begin(), Rooms.end(), room);
  // A room this worker does not hold changes nothing, neither subscriptions nor the busy flag.
  if (Room == nullptr || held == Rooms.end()) return;
  Rooms.erase(held);
  for (const auto& heldStation : Room->EventPoints) {
    EventPoint* station = heldStation.Get();
    if (station == nullptr) continue;
    subscriptions.Drop(*station, Purpose::UseStarted, station->StartAction.listeners);
    subscriptions.Drop(*station, Purpose::UseEnded, station->EndAction.listeners);
    if (ServesFirst(*station)) pointsToWork.clear();
  }
  _isBusy = false;
  Room->RemoveWorker(this);
}

// Looking at the front is enough because Scan fills the queue from one station at a time. A
// station queued as a point itself does not count, only its AdditionPoints.
bool ActivatorWorker::ServesFirst(const EventPoint& station) const {
  if (pointsToWork.empty()) return false;
  engine::Handle<Point> first = pointsToWork.front();
  return std::any_of(
      station.AdditionPoints.begin(), station.AdditionPoints.end(),
      [&](const engine::Handle<PointWithActicator>& point) { return engine::Handle<Point>(point) == first; });
}

// A point that is gone yields null just as an empty queue does, and Plan then heads for the dock.
Point* ActivatorWorker::FindNextPoint() {
  return pointsToWork.empty() ? nullptr : pointsToWork.front().Get();
}

void ActivatorWorker::CheckPoints() { static_cast<void>(Scan()); }

void ActivatorWorker::Queue(Point& point) {
  pointsToWork.emplace_back(&point);
  subscriptions.Once(point, Purpose::WorkDone, point.OnActivated, engine::Handle<engine::Thing>(this),
                     std::function<void(Point*)>([this](Point* done) { PerformWorkOnPoint(done); }));
}

engine::Task ActivatorWorker::Scan() {
  // Rooms and stations are walked as copies, since the live lists may change during the waits and
  // break the iteration.
  std::vector<engine::Handle<RoomController>> rooms = Rooms;
  for (const auto& heldRoom : rooms) {
    if (!heldRoom.IsAlive()) continue;
    std::vector<engine::Handle<EventPoint>> stations = heldRoom->EventPoints;
    for (const auto& heldStation : stations) {
      co_await engine::RealMilliseconds(20);
      // The room's stations changed, or the room went or was taken from this worker, while
      // waiting: this scan is over.
      RoomController* room = heldRoom.Get();
      if (room == nullptr || room->EventPoints != stations ||
          std::find(Rooms.begin(), Rooms.end(), heldRoom) == Rooms.end())
        co_return;
      EventPoint* station = heldStation.Get();
      // The last test makes the first suitable station win; once it has filled the queue, the
      // others are passed over.
      if (station == nullptr || station->isFree || station->isInactive || !station->ActorIsWorking ||
          !station->enabled() || !pointsToWork.empty())
        continue;
      // With additions hidden, shown, hidden, the first is skipped and the second and third are
      // queued.
      bool queuing = false;
      std::vector<engine::Handle<PointWithActicator>> additions = station->AdditionPoints;
      for (const auto& heldAddition : additions) {
        PointWithActicator* addition = heldAddition.Get();
        if (addition == nullptr) continue;
        // Queuing starts at the first point that is shown; every later one is queued too.
        if (!queuing && !addition->object().activeInHierarchy()) continue;
        queuing = true;
        Queue(*addition);
      }
      // The station comes after its additions, and is queued even if none of them was shown.
      if (QueuesStation()) Queue(*station);
    }
  }
}

void ActivatorWorker::GoToNextPoint() { static_cast<void>(Plan()); }

engine::Task ActivatorWorker::Plan() {
  if (_isBusy) co_return;
  CheckPoints();
  StopWorking();
  // Gives the scan time to queue something: it waits 20 ms before each station, so about the first
  // four or five are looked at by then.
  co_await engine::RealMilliseconds(100);
  // Another plan may have set out meanwhile, or the point was served without this worker.
  if (_isBusy) co_return;
  BotNavigation* walker = navigation.Get();
  if (walker == nullptr) co_return;
  // Drops the listener of an earlier trip; otherwise reaching the dock could start work.
  walker->onStop.RemoveAllListeners();
  Point* next = FindNextPoint();
  if (next != nullptr && next->enabled()) {
    // Set before walking, so overlapping plans stop at their busy tests.
    _isBusy = true;
    walker->SetDestination(next->target.Get() != nullptr ? next->target.Get() : &next->transform());
    walker->Go();
    walker->onStop.AddListener(engine::Handle<engine::Thing>(this), [this] { StartWorking(); });
    co_return;
  }
  walker->SetDestination(DockPoint.Get());
  walker->Go();
}

// Answers a queued point's activation, whoever caused it.
void ActivatorWorker::PerformWorkOnPoint(Point* point) {
  if (point == nullptr) return;
  _isBusy = false;
  RemoveFromList(point);
  subscriptions.Drop(*point, Purpose::WorkDone, point->OnActivated);
}

}  // namespace game
