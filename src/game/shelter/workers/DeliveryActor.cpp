/*
 * Alternates between filling the carry at the item source and emptying it at points that lack
 * items, with the trash can and the dock as fallbacks. `GoToNextPoint` decides from two facts:
 * whether the carry is empty and whether a point is queued. `_isBusy` blocks a new choice during a
 * trip, and `isCollecting` marks the filling phase, which `GetItems` ends once the carry is full.
 * The carry's signals trigger the next plan.
 */
#include "game/shelter/workers/DeliveryActor.h"

#include "game/economy/carry/Carry.h"
#include "game/economy/carry/ObjectGetter.h"
#include "game/kit/tags/Tag.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/points/PreEventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/workers/WorkerBody.h"

namespace game {

void DeliveryActor::OnCreated() {
  carry = object().GetComponent<Carry>();
  WorkerActor::OnCreated();
  RemoveWorkingTag();
}

void DeliveryActor::OnStart() {
  // The flag keeps a repeated start from adding the two listeners again.
  if (Carry* own = carry.Get(); own != nullptr && !_carryHeard) {
    _carryHeard = true;
    engine::Handle<engine::Thing> self(this);
    own->OnGet.AddOwned(self, [this] { GetItems(); });
    own->OnRemove.AddOwned(self, [this] { GoToNextPoint(); });
  }
  WorkerActor::OnStart();
}

void DeliveryActor::CheckPoints() {
  for (const auto& heldRoom : Rooms) {
    RoomController* room = heldRoom.Get();
    if (room == nullptr) continue;
    for (const auto& heldPoint : room->PreEventPoints) {
      PreEventPoint* point = heldPoint.Get();
      if (point == nullptr) continue;
      if (!point->IsCharged() && point->enabled()) {
        pointsToWork.emplace_back(point);
      } else {
        RemoveAll(point);
      }
    }
  }
}

void DeliveryActor::GoToNextPoint() {
  if (!object().activeInHierarchy()) return;
  worker_body::ResetAnimatorTurn(_animator);
  // The queue is refreshed even for a busy worker; only the choice of a new trip waits for
  // `_isBusy`.
  CheckPoints();
  Point* next = FindNextPoint();
  if (_isBusy) return;
  BotNavigation* walker = navigation.Get();
  Carry* own = carry.Get();
  if (walker == nullptr || own == nullptr) return;
  walker->onStop.RemoveAllListeners();
  engine::Handle<engine::Thing> self(this);
  if (!own->isEmpty()) {
    if (next != nullptr) {
      _isBusy = true;
      if (ObjectGetter* getter = next->object().GetComponentInChildren<ObjectGetter>()) {
        engine::Handle<Point> served(next);
        engine::Handle<ObjectGetter> heldGetter(getter);
        // The listener drops itself when it fires, so a later trip to this point can subscribe
        // afresh. It holds handles because the getter or the point may be gone by then.
        subscriptions.Once(*getter, Purpose::Taken, getter->ObjectAction.listeners, self,
                           std::function<void(engine::Object*)>([this, served, heldGetter](engine::Object*) {
                             if (ObjectGetter* live = heldGetter.Get())
                               subscriptions.Drop(*live, Purpose::Taken, live->ObjectAction.listeners);
                             RemoveFromList(served.Get());
                           }));
      }
      // Here the tag goes on at arrival, whereas the collecting branch below puts it on before the
      // walk.
      walker->onStop.AddListener(self, [this] { AddWorkingTag(); });
      walker->GoTo(next->target.Get() != nullptr ? next->target.Get() : &next->transform());
      return;
    }
    // `_isBusy` stays false on the way to the trash can, so a request that finds a point queued
    // can still turn the worker round with its load.
    walker->onStop.AddListener(self, [this] {
      if (Carry* held = carry.Get()) held->Clear();
      _isBusy = false;
      GoToNextPoint();
    });
    walker->GoTo(TrashCanPoint.Get());
    return;
  }
  if (next != nullptr) {
    _isBusy = true;
    isCollecting = true;
    AddWorkingTag();
    walker->GoTo(ItemsGetPoint.Get());
    _capacityWatch.Stop();
    _capacityWatch = worker_body::WhenFull(*this, carry, isCollecting, [this] { GetItems(); });
    return;
  }
  _isBusy = false;
  RemoveWorkingTag();
  worker_body::IdleAtDock(*this, *walker, _animator, DockPoint.Get());
}

void DeliveryActor::GetItems() {
  Carry* own = carry.Get();
  // Both the carry's `OnGet` and the capacity watch lead here. Whichever finds the carry full
  // first clears `isCollecting`, so the other one returns.
  if (!isCollecting || own == nullptr || !worker_body::IsFull(*own)) return;
  _isBusy = false;
  RemoveWorkingTag();
  isCollecting = false;
  GoToNextPoint();
}

void DeliveryActor::AddWorkingTag() { worker_body::AddTag(*this, WorkingTag); }

void DeliveryActor::RemoveWorkingTag() { worker_body::RemoveTag(*this, WorkingTag); }

void DeliveryActor::Describe(engine::Schema<DeliveryActor>& worker) {
  using Self = DeliveryActor;
  // Listed before the base's: the wired names reach the tag, not the base's work events.
  worker.Operation("StartWorking", &Self::AddWorkingTag)
      .Operation("StopWorking", &Self::RemoveWorkingTag)
      .Base<WorkerActor>()
      .Field("ItemsGetPoint", &Self::ItemsGetPoint)
      .Field("TrashCanPoint", &Self::TrashCanPoint)
      .Field("WorkingTag", &Self::WorkingTag);
}

}  // namespace game
