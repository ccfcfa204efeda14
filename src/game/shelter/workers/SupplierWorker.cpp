/*
 * Keeps a queue of shelves that have run out and moves a load between the storage and the front
 * shelf of that queue. Shelves enter the queue through their `OnUncharged` signal or when their
 * room is added, and each entry triggers a plan. `GoToNextPoint` sends an empty worker to the
 * storage and a loaded one to a shelf or the dock. `isCollecting` and `isGiving` tell the carry's
 * listeners which phase they may end, and `_isBusy` must be lowered before another trip can be
 * chosen.
 */
#include "game/shelter/workers/SupplierWorker.h"

#include <algorithm>

#include "game/economy/carry/Carry.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/workers/WorkerBody.h"

namespace game {

void SupplierWorker::OnCreated() {
  carry = object().GetComponent<Carry>();
  if (Carry* own = carry.Get())
    own->OnGet.AddOwned(engine::Handle<engine::Thing>(this), [this] { CollectItems(); });
  std::vector<engine::Handle<ObjectDispenserPreEventPoint>> shelves = objectsToDelivery;
  for (const auto& held : shelves) {
    if (ObjectDispenserPreEventPoint* shelf = held.Get()) ListenForRunningOut(*shelf);
  }
  WorkerActor::OnCreated();
}

void SupplierWorker::OnStart() {
  if (Carry* own = carry.Get(); own != nullptr && !_carryHeard) {
    _carryHeard = true;
    own->OnRemove.AddOwned(engine::Handle<engine::Thing>(this), [this] { RemoveItems(); });
  }
  WorkerActor::OnStart();
}

void SupplierWorker::ListenForRunningOut(ObjectDispenserPreEventPoint& shelf) {
  // A shelf listed in `objectsToDelivery` and met again through `AddRoom` still gets one listener,
  // since `Once` goes by source and purpose.
  subscriptions.Once(shelf, Purpose::RanOut, shelf.OnUncharged, engine::Handle<engine::Thing>(this),
                     std::function<void(PreEventPoint*)>([this](PreEventPoint* empty) { AddToList(empty); }));
}

void SupplierWorker::AddRoom(RoomController* Room) {
  if (Room == nullptr) return;
  // `AddToList` plans right away inside the loop; the copy keeps the iteration valid should
  // anything called from there change the room's list.
  std::vector<engine::Handle<PreEventPoint>> points = Room->PreEventPoints;
  for (const auto& held : points) {
    auto* shelf = dynamic_cast<ObjectDispenserPreEventPoint*>(held.Get());
    if (shelf == nullptr) continue;
    engine::Handle<ObjectDispenserPreEventPoint> heldShelf(shelf);
    if (std::find(objectsToDelivery.begin(), objectsToDelivery.end(), heldShelf) == objectsToDelivery.end())
      objectsToDelivery.push_back(heldShelf);
    ListenForRunningOut(*shelf);
    // A shelf that is already out when the room is added is queued by hand, since its listener was
    // set only now.
    if (!shelf->IsCharged() && shelf->enabled()) AddToList(shelf);
  }
  engine::Handle<RoomController> room(Room);
  if (std::find(Rooms.begin(), Rooms.end(), room) == Rooms.end()) Rooms.push_back(room);
  Room->AddWorker(this);
  // Plans even if no shelf was queued: a free worker with an empty carry goes to fill up anyway.
  GoToNextPoint();
}

void SupplierWorker::RemoveRoom(RoomController* Room) {
  engine::Handle<RoomController> room(Room);
  auto held = std::find(Rooms.begin(), Rooms.end(), room);
  // Removing a null room, or the same room a second time, does nothing.
  if (Room == nullptr || held == Rooms.end()) return;
  Rooms.erase(held);
  std::vector<engine::Handle<PreEventPoint>> points = Room->PreEventPoints;
  for (const auto& heldPoint : points) {
    auto* shelf = dynamic_cast<ObjectDispenserPreEventPoint*>(heldPoint.Get());
    if (shelf == nullptr) continue;
    std::erase(objectsToDelivery, engine::Handle<ObjectDispenserPreEventPoint>(shelf));
    // A shelf of a room the worker no longer serves must not call it back.
    subscriptions.Drop(*shelf, Purpose::RanOut, shelf->OnUncharged);
    subscriptions.Drop(*shelf, Purpose::Wake, shelf->OnActivated);
    // If none of this room's shelves is queued, `_isBusy` is left alone and a trip made for
    // another room goes on.
    if (!ListHolds(shelf)) continue;
    RemoveFromList(shelf);
    _isBusy = false;
  }
  Room->RemoveWorker(this);
}

void SupplierWorker::AddToList(Point* point) {
  if (point == nullptr) return;
  pointsToWork.emplace_back(point);
  GoToNextPoint();
}

Point* SupplierWorker::FindNextPoint() {
  SortPointsByDistance();
  // A front entry whose point is gone gives null, which the caller handles like an empty queue.
  return pointsToWork.empty() ? nullptr : pointsToWork.front().Get();
}

void SupplierWorker::GoToNextPoint() {
  if (!object().activeInHierarchy()) return;
  worker_body::ResetAnimatorTurn(_animator);
  CheckPoints();
  // A queued point that is not a dispenser shelf becomes null here and counts as no shelf.
  auto* shelf = dynamic_cast<ObjectDispenserPreEventPoint*>(FindNextPoint());
  if (_isBusy) return;
  BotNavigation* walker = navigation.Get();
  Carry* own = carry.Get();
  if (walker == nullptr || own == nullptr) return;
  walker->onStop.RemoveAllListeners();
  engine::Handle<engine::Thing> self(this);
  if (!own->isEmpty()) {
    if (shelf != nullptr && !shelf->isFull()) {
      _isBusy = true;
      isGiving = true;
      // The wake listener lowers `_isBusy`, so leaving it on would let an item taken from the
      // shelf break into this trip.
      subscriptions.Drop(*shelf, Purpose::Wake, shelf->OnActivated);
      // Arrival clears the phase flags and plans again. If the same shelf is still in front and
      // has room, the worker is set to giving there once more; if it is full, it leaves for the
      // dock.
      walker->onStop.AddListener(self, [this] {
        StopWorking();
        GoToNextPoint();
      });
      walker->GoTo(shelf->target.Get() != nullptr ? shelf->target.Get() : &shelf->transform());
      return;
    }
    _isBusy = false;
    worker_body::IdleOnArrival(*this, *walker, _animator);
    if (shelf != nullptr) {
      // Plans made while it waits can pass here many times; `Once` keeps a single wake listener
      // for the shelf.
      subscriptions.Once(*shelf, Purpose::Wake, shelf->OnActivated, self,
                         std::function<void(Point*)>([this](Point*) {
                           _isBusy = false;
                           isGiving = false;
                           GoToNextPoint();
                         }));
    }
    walker->GoTo(DockPoint.Get());
    return;
  }
  // No waiting shelf is needed for this trip: the worker stocks up ahead of demand.
  if (StoragePoint.IsAlive()) {
    _isBusy = true;
    isCollecting = true;
    walker->GoTo(StoragePoint.Get());
    _capacityWatch.Stop();
    _capacityWatch = worker_body::WhenFull(*this, carry, isCollecting, [this] { CollectItems(); });
    return;
  }
  _isBusy = false;
  worker_body::IdleAtDock(*this, *walker, _animator, DockPoint.Get());
}

void SupplierWorker::CollectItems() {
  Carry* own = carry.Get();
  // A partly filled carry keeps the worker at the storage. Once it is full, the first caller
  // clears `isCollecting` and a later one stops here.
  if (!isCollecting || own == nullptr || !worker_body::IsFull(*own)) return;
  _isBusy = false;
  StopWorking();
  isCollecting = false;
  GoToNextPoint();
}

void SupplierWorker::RemoveItems() {
  Carry* own = carry.Get();
  // As a load of three shrinks to 2, 1 and 0, only the last removal gets past this check and sends
  // the worker off again.
  if (!isGiving || own == nullptr || !own->isEmpty()) return;
  _isBusy = false;
  isGiving = false;
  GoToNextPoint();
}

void SupplierWorker::StopGiving() {
  _isBusy = false;
  isGiving = false;
  GoToNextPoint();
}

void SupplierWorker::StartWorking() {
  _isBusy = true;
  WorkerActor::StartWorking();
}

void SupplierWorker::StopWorking() {
  // The flags are cleared before the base ends the work, so a plan requested from within that call
  // is not blocked by this trip.
  _isBusy = false;
  isCollecting = false;
  isGiving = false;
  WorkerActor::StopWorking();
}

void SupplierWorker::Describe(engine::Schema<SupplierWorker>& worker) {
  using Self = SupplierWorker;
  worker.Base<WorkerActor>()
      .Field("StoragePoint", &Self::StoragePoint)
      .Field("objectsToDelivery", &Self::objectsToDelivery)
      .Operation("StopGiving", &Self::StopGiving);
}

}  // namespace game
