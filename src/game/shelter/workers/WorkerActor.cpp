/*
 * Keeps the list of points that need work in step with the stations of the worker's rooms. A
 * station's `OnDisactivated` puts it on the list and its `OnActivated` takes it off, and both
 * paths end in `GoToNextPoint`, which does nothing in this base and is where derived workers plan.
 * `pointsToWork` may hold duplicates and dead handles between plans; `FindNextPoint` tidies and
 * sorts it before choosing. `_isBusy` has to be cleared before a new plan is asked for, or the
 * request is ignored.
 */
#include "game/shelter/workers/WorkerActor.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/workers/WorkerBody.h"

namespace game {

engine::Animator* WorkerActor::Animator() { return worker_body::FindAnimator(*this, _animator); }

void WorkerActor::OnCreated() {
  navigation = object().GetComponent<BotNavigation>();
  worker_body::EnsureDockPoint(*this, DockPoint);
  for (const auto& held : Rooms) {
    if (RoomController* room = held.Get()) room->AddWorker(this);
  }
}

void WorkerActor::OnStart() {
  // `AddRoom` may append to `Rooms` and can start planning, so the loop runs over a copy that
  // neither can disturb.
  std::vector<engine::Handle<RoomController>> rooms = Rooms;
  for (const auto& held : rooms) {
    if (RoomController* room = held.Get()) AddRoom(room);
  }
  // Needed even after the rooms were added: with no dirty station, `AddRoom` never asks for a
  // plan.
  GoToNextPoint();
}

// Rescans the stations without subscribing or planning. A station that needs work is appended even
// if already listed, since sorting removes repeats later; one that is active or disabled loses all
// its entries.
void WorkerActor::CheckPoints() {
  for (const auto& heldRoom : Rooms) {
    RoomController* room = heldRoom.Get();
    if (room == nullptr) continue;
    for (const auto& heldStation : room->EventPoints) {
      EventPoint* station = heldStation.Get();
      if (station == nullptr) continue;
      if (station->isInactive && station->enabled()) {
        pointsToWork.emplace_back(station);
      } else {
        RemoveAll(station);
      }
    }
  }
}

void WorkerActor::AddToList(Point* point) {
  if (point == nullptr) return;
  // The listener is in place before planning starts, so a point finished during that plan still
  // leaves the list.
  subscriptions.Once(*point, Purpose::Cleaned, point->OnActivated, engine::Handle<engine::Thing>(this),
                     std::function<void(Point*)>([this](Point* done) { RemoveFromList(done); }));
  pointsToWork.emplace_back(point);
  GoToNextPoint();
}

void WorkerActor::RemoveFromList(Point* point) {
  _isBusy = false;
  if (point == nullptr) {
    // With no point to compare against, a null argument clears out the entries whose points no
    // longer exist.
    std::erase_if(pointsToWork, [](const engine::Handle<Point>& held) { return !held.IsAlive(); });
  } else {
    RemoveAll(point);
  }
  GoToNextPoint();
}

void WorkerActor::AddRoom(RoomController* Room) {
  if (Room == nullptr) return;
  engine::Handle<engine::Thing> self(this);
  // `AddToList` plans at once, so a copy keeps this loop valid if the room's own list changes
  // meanwhile.
  std::vector<engine::Handle<EventPoint>> stations = Room->EventPoints;
  for (const auto& held : stations) {
    EventPoint* station = held.Get();
    if (station == nullptr) continue;
    subscriptions.Once(*station, Purpose::Dirtied, station->OnDisactivated, self,
                       std::function<void(Point*)>([this](Point* dirty) { AddToList(dirty); }));
    // A station that is already dirty has raised its signal before this worker listened, so it is
    // queued by hand.
    if (station->isInactive && station->enabled()) AddToList(station);
  }
  engine::Handle<RoomController> room(Room);
  // `OnStart` passes rooms that are already listed, so the room is recorded only when it is new.
  if (std::find(Rooms.begin(), Rooms.end(), room) == Rooms.end()) Rooms.push_back(room);
  Room->AddWorker(this);
}

void WorkerActor::RemoveRoom(RoomController* Room) {
  engine::Handle<RoomController> room(Room);
  auto held = std::find(Rooms.begin(), Rooms.end(), room);
  // The null test keeps a null argument from being matched with an empty entry in `Rooms`.
  if (Room != nullptr && held != Rooms.end()) {
    // Erased before the stations are handled, because `RemoveFromList` plans and should no longer
    // find this room among the worker's own.
    Rooms.erase(held);
    std::vector<engine::Handle<EventPoint>> stations = Room->EventPoints;
    for (const auto& heldStation : stations) {
      EventPoint* station = heldStation.Get();
      if (station == nullptr) continue;
      // A station of a room the worker no longer serves must not queue itself again.
      subscriptions.Drop(*station, Purpose::Dirtied, station->OnDisactivated);
      if (!ListHolds(station)) continue;
      RemoveFromList(station);
      // The plan inside `RemoveFromList` may have sent the worker to another point, perhaps a
      // later station of this same room. Clearing the flag lets the plan at the end choose again.
      _isBusy = false;
    }
    Room->RemoveWorker(this);
  }
  GoToNextPoint();
}

// Returns the nearest listed point that is still inactive, or null. Points that have become active
// are passed over but stay listed.
Point* WorkerActor::FindNextPoint() {
  SortPointsByDistance();
  for (const auto& held : pointsToWork) {
    if (Point* point = held.Get(); point != nullptr && point->isInactive) return point;
  }
  return nullptr;
}

void WorkerActor::StartWorking() { StartWork.Invoke(); }

void WorkerActor::StopWorking() {
  EndWork.Invoke();
  worker_body::ResetAnimatorTurn(_animator);
}

// For a list of A, B, A and a dead handle, `unique` becomes A, B; if A is 5 away and B is 2, the
// result is B, A. Dead handles must go first, because `distance` uses the point without a null
// check.
void WorkerActor::SortPointsByDistance() {
  std::vector<engine::Handle<Point>> unique;
  for (const auto& held : pointsToWork) {
    if (held.IsAlive() && std::find(unique.begin(), unique.end(), held) == unique.end())
      unique.push_back(held);
  }
  engine::Vec3 from = transform().position();
  auto distance = [from](const engine::Handle<Point>& held) {
    Point* point = held.Get();
    engine::Transform* place = point->target.Get();
    return glm::distance(from, place != nullptr ? place->position() : point->transform().position());
  };
  // A stable sort keeps points at equal distance in the order they were listed.
  std::stable_sort(unique.begin(), unique.end(),
                   [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
  pointsToWork = std::move(unique);
}

bool WorkerActor::ListHolds(const Point* point) const {
  engine::Handle<Point> key(const_cast<Point*>(point));
  return std::find(pointsToWork.begin(), pointsToWork.end(), key) != pointsToWork.end();
}

void WorkerActor::RemoveAll(const Point* point) {
  engine::Handle<Point> key(const_cast<Point*>(point));
  std::erase(pointsToWork, key);
}

void WorkerActor::Describe(engine::Schema<WorkerActor>& worker) {
  using Self = WorkerActor;
  // A call through a pointer to a virtual member reaches the override, so these entries also serve
  // the derived workers.
  worker.Base<engine::Component>()
      .Field("Rooms", &Self::Rooms)
      .Field("DockPoint", &Self::DockPoint)
      .Field("StartWork", &Self::StartWork)
      .Field("EndWork", &Self::EndWork)
      .Operation("CheckPoints", &Self::CheckPoints)
      .Operation("AddToList", &Self::AddToList)
      .Operation("RemoveFromList", &Self::RemoveFromList)
      .Operation("GoToNextPoint", &Self::GoToNextPoint)
      .Operation("RemoveRoom", &Self::RemoveRoom)
      .Operation("AddRoom", &Self::AddRoom)
      .Operation("StartWorking", &Self::StartWorking)
      .Operation("StopWorking", &Self::StopWorking)
      .Operation("isBusy", &Self::isBusy);
}

}  // namespace game
