/*
 * Runs a zone's traffic: it collects the points of its rooms, keeps a queue of waiting hobos and
 * sends the head of it to a station. AddToQueue gives a newcomer a place, Activate takes the head
 * off and hands it to GoToPreEventPoint, and MoveQueue closes the gap behind it. Signals from
 * stations and stops lead back to Activate, so with `AutoActivate` each use that ends can admit
 * the next hobo. Walks finish in `onStop` listeners and in a coroutine, long after the call that
 * began them, so both work through handles and check them again.
 */
#include "game/shelter/zones/Event.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/points/PreEventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/EventActor.h"

namespace game {
namespace {

// Compares by handle of the list's own type, so an EventPoint can be looked up among Point
// handles.
template <typename T, typename U>
bool Lists(const std::vector<engine::Handle<T>>& list, const U* item) {
  return std::find(list.begin(), list.end(), engine::Handle<T>(item)) != list.end();
}

}  // namespace

void Event::OnCreated() {
  // Loops over a copy, because AddRoom may append to Rooms and that would invalidate the
  // iterators.
  std::vector<engine::Handle<RoomController>> authored = Rooms;
  for (const auto& room : authored) AddRoom(room.Get());
}

// May be called again for a room already registered: its points are not listed twice, and points
// the room has gained since are picked up.
void Event::AddRoom(RoomController* room) {
  if (room == nullptr) return;
  if (!Lists(Rooms, room)) Rooms.emplace_back(room);
  engine::Handle<engine::Thing> self(this);
  for (const auto& entry : room->EventPoints) {
    EventPoint* station = entry.Get();
    if (station == nullptr) continue;
    if (!Lists(EventPoints, station)) EventPoints.emplace_back(station);
    // One listener per station, however often the room is registered.
    station->OnFree.RemoveOwner(self);
    station->OnActivated.RemoveOwner(self);
    station->OnFree.AddOwned(self, [this](Point* point) { EventIsOver(point); });
    station->OnActivated.AddOwned(self, [this](Point* point) { EventIsOver(point); });
  }
  for (const auto& entry : room->PreEventPoints) {
    PreEventPoint* stop = entry.Get();
    if (stop == nullptr) continue;
    if (!Lists(PreEventPoints, stop)) PreEventPoints.emplace_back(stop);
    stop->OnActivated.RemoveOwner(self);
    stop->OnCharged.RemoveOwner(self);
    stop->OnActivated.AddOwned(self, [this](Point* point) { EventIsOver(point); });
    stop->OnCharged.AddOwned(self, [this](PreEventPoint* point) { EventIsOver(point); });
  }
  // The rooms pay into the stack of their zone, whatever stack they had before.
  room->MoneyStack = MoneyStack;
}

// Undoes the listing and the listeners of AddRoom. Hobos already waiting stay in the queue, which
// belongs to the zone and not to a room.
void Event::RemoveRoom(RoomController* room) {
  if (room == nullptr || !Lists(Rooms, room)) return;
  engine::Handle<engine::Thing> self(this);
  for (const auto& entry : room->EventPoints) {
    EventPoint* station = entry.Get();
    if (station == nullptr || !Lists(EventPoints, station)) continue;
    station->OnFree.RemoveOwner(self);
    station->OnActivated.RemoveOwner(self);
    std::erase(EventPoints, engine::Handle<Point>(station));
  }
  for (const auto& entry : room->PreEventPoints) {
    PreEventPoint* stop = entry.Get();
    if (stop == nullptr) continue;
    stop->OnActivated.RemoveOwner(self);
    stop->OnCharged.RemoveOwner(self);
    std::erase(PreEventPoints, engine::Handle<PreEventPoint>(stop));
  }
  std::erase(Rooms, engine::Handle<RoomController>(room));
}

// Which point raised the signal does not matter, since Activate looks at the whole zone again. One
// signal admits one hobo at most.
void Event::EventIsOver(Point*) {
  if (AutoActivate) Activate();
}

bool Event::IsFreeStation(const Point* point) const {
  if (point == nullptr || !point->isFree || point->isInactive) return false;
  // A busy room closes all its stations at once, even those that are free themselves. A plain
  // Point has no such room check.
  if (const auto* station = dynamic_cast<const EventPoint*>(point)) {
    if (RoomController* room = station->ParentRoom.Get(); room != nullptr && room->isBusy) return false;
  }
  return true;
}

int Event::FreeEventPointsCount() const {
  return static_cast<int>(std::count_if(EventPoints.begin(), EventPoints.end(),
                                        [this](const auto& p) { return IsFreeStation(p.Get()); }));
}

int Event::FreeQueuePointsCount() const {
  return static_cast<int>(std::count_if(QueuePoints.begin(), QueuePoints.end(), [](const auto& p) {
    const Point* place = p.Get();
    return place != nullptr && place->isFree;
  }));
}

// A zone without queue places has no limit on waiting hobos, so CanGo is true for it even when
// every station is taken.
bool Event::HaveSpaceInQueue() const { return FreeQueuePointsCount() > 0 || QueuePoints.empty(); }

bool Event::CanGo() const { return FreeEventPointsCount() > 0 || HaveSpaceInQueue(); }

// Only the first living hobo counts, since nobody behind it can be admitted before it. An empty
// queue gives false.
bool Event::PersonStoppedInQueue() const {
  for (const auto& waiting : actorQueue) {
    if (const EventActor* head = waiting.Get()) return head->isFree;
  }
  return false;
}

// True when the zone has no stops. A single stop that is busy, uncharged or gone holds back
// admission.
bool Event::PreEventPointsIsGood() const {
  return std::all_of(PreEventPoints.begin(), PreEventPoints.end(), [](const auto& entry) {
    const PreEventPoint* stop = entry.Get();
    return stop != nullptr && stop->isFree && stop->IsCharged();
  });
}

// Admits the head of the queue if a station, the zone and all stops are free. A refusal returns
// false with `LastActor` null and leaves the living hobos in their order, so it can be called
// again at any time.
bool Event::Activate() {
  LastActor = nullptr;
  // Hobos destroyed while waiting are dropped first: they can neither be admitted nor block.
  while (!actorQueue.empty() && !actorQueue.front().IsAlive()) actorQueue.pop_front();
  if (!HaveFreeEventPoints()) return false;
  // A self-admitting zone takes the head even while it is still walking to its place; otherwise
  // the head must have arrived.
  if (!PersonStoppedInQueue() && !AutoActivate) return false;
  if (!isFree) return false;
  if (!PreEventPointsIsGood()) return false;
  if (actorQueue.empty()) return false;
  engine::Handle<EventActor> admitted = actorQueue.front();
  // Taken off before MoveQueue runs, so that the hobo behind it counts as first and gets place 0.
  actorQueue.pop_front();
  EventActor* hobo = admitted.Get();
  // Its queue place goes to the hobos behind it; it must not free that place later.
  hobo->_occupiedPoint = nullptr;
  GoToPreEventPoint(hobo);
  LastActor = admitted;
  MoveQueue();
  OnActivated.Raise();
  return true;
}

// Lets the hobo join the queue, or sends it on to its next zone when no place is left. It expects
// a hobo marked busy by GoToNextZone.
void Event::AddToQueue(EventActor* actor) {
  if (actor == nullptr) return;
  if (!HaveSpaceInQueue()) {
    // GoToNextZone returns at once for a hobo that is not free, so the flag has to be set first.
    actor->isFree = true;
    actor->GoToNextZone();
    return;
  }
  Point* place = nullptr;
  // `place` stays null when the row is empty or its free places are all inactive.
  for (const auto& entry : QueuePoints) {
    Point* candidate = entry.Get();
    if (candidate != nullptr && candidate->isFree && !candidate->isInactive) {
      place = candidate;
      break;
    }
  }
  if (place != nullptr) {
    actor->OccupyPoint(place);
  } else {
    actor->isFree = true;  // no place to walk to: it waits, standing, where it is
  }
  actorQueue.emplace_back(actor);
  // Activate admits the head, which may be an earlier hobo. In a zone with queue places MoveQueue
  // has then already sent this one to its place, so the walk below would be a second order.
  if ((AutoActivate || QueuePoints.empty()) && Activate()) return;
  BotNavigation* navigation = actor->Navigation();
  if (place == nullptr || navigation == nullptr) return;  // waits where it stands
  engine::Handle<EventActor> hobo(actor);
  engine::Handle<Point> held(place);
  // Arrival sets the hobo free, which is what PersonStoppedInQueue waits for.
  navigation->onStop.AddListener(engine::Handle<engine::Thing>(actor), [hobo] {
    if (EventActor* live = hobo.Get()) live->SetFree();
  });
  navigation->onStop.AddListener(engine::Handle<engine::Thing>(this),
                                 [this, hobo, held] { LookToNextPoint(hobo.Get(), held.Get()); });
  navigation->GoTo(held->target.Get() != nullptr ? held->target.Get() : &held->transform());
}

// Sends the waiting hobos to the front places in queue order, then frees what lies behind them.
void Event::MoveQueue() {
  // A zone without places must stop here, as `QueuePoints.size() - 1` would wrap around below.
  if (!HaveQueue() || !isFree) return;
  std::vector<engine::Handle<EventActor>> waiting(actorQueue.begin(), actorQueue.end());
  size_t place = 0;
  for (const auto& entry : waiting) {
    EventActor* hobo = entry.Get();
    BotNavigation* navigation = hobo != nullptr ? hobo->Navigation() : nullptr;
    // `place` does not advance for a lost hobo, so the ones behind close up. Hobos beyond the last
    // place stay where they are.
    if (navigation == nullptr || place >= QueuePoints.size()) continue;
    engine::Handle<Point> spot = QueuePoints[place++];
    Point* at = spot.Get();
    if (at == nullptr) continue;
    // The place is the hobo's from now on, also when a lost hobo had left it free.
    if (at->isFree) at->SetBusy(&hobo->object());
    hobo->SetBusy();
    navigation->onStop.AddListener(engine::Handle<engine::Thing>(this),
                                   [this, entry, spot] { LookToNextPoint(entry.Get(), spot.Get()); });
    navigation->GoTo(at->target.Get() != nullptr ? at->target.Get() : &at->transform());
    navigation->onStop.AddListener(engine::Handle<engine::Thing>(hobo), [entry] {
      if (EventActor* live = entry.Get()) live->SetFree();
    });
  }
  // The place behind the last hobo, which the queue has just left; and any place further
  // back that a hobo lost while queueing still held, so that the queue never shrinks.
  size_t behind = std::min(place, QueuePoints.size() - 1);
  // With four places and two hobos left, they take places 0 and 1 and `behind` is 2. With nobody
  // left it is 0, the place the admitted hobo had.
  if (Point* left = QueuePoints[behind].Get()) left->SetFree();
  for (size_t further = behind + 1; further < QueuePoints.size(); ++further) {
    if (Point* held = QueuePoints[further].Get(); held != nullptr && !held->isFree) held->SetFree();
  }
}

// Can return null although FreeEventPointsCount is above zero, because a plain Point is counted
// there but passed over here.
EventPoint* Event::FirstFreeStation() const {
  for (const auto& entry : EventPoints) {
    if (!IsFreeStation(entry.Get())) continue;
    if (auto* station = dynamic_cast<EventPoint*>(entry.Get())) return station;
  }
  return nullptr;
}

// Reserves a station and starts the walk to it. Hobos that skip the queue come here straight from
// GoToNextZone, without the checks of Activate, so a free station cannot be taken for granted.
void Event::GoToPreEventPoint(EventActor* actor) {
  if (actor == nullptr) return;
  if (!PreEventPoints.empty()) {
    // Not awaited: the walk through the stops outlives this call and ends by itself.
    static_cast<void>(GoThroughSpecialPoints(actor));
    return;
  }
  EventPoint* station = FirstFreeStation();
  BotNavigation* navigation = actor->Navigation();
  if (station == nullptr || navigation == nullptr) {
    // Nothing to serve it here after all: it goes on to its next zone.
    actor->SetFree();
    actor->GoToNextZone();
    return;
  }
  for (const auto& room : Rooms) {
    if (RoomController* owner = room.Get(); owner != nullptr && Lists(owner->EventPoints, station)) {
      LastUsedRoom = room;
      break;
    }
  }
  station->SetAnimator(actor);
  // Taken before the walk begins, so that a hobo admitted meanwhile is given another station.
  station->SetBusy();
  engine::Handle<EventPoint> reserved(station);
  engine::Handle<EventActor> hobo(actor);
  navigation->onStop.AddListener(engine::Handle<engine::Thing>(station), [reserved, hobo] {
    // Only while the station still holds this hobo: a cleared or lost reservation starts nothing.
    if (EventPoint* live = reserved.Get(); live != nullptr && live->actor == hobo) live->Activate(hobo.Get());
  });
  navigation->GoTo(station->target.Get() != nullptr ? station->target.Get() : &station->transform());
  // Entry is paid when the hobo sets off, not when it arrives.
  MoneyForEnter(station->ParentRoom.Get());
}

// Reserves the final station first, then visits the stops in list order and walks to the station
// last. After each wait the hobo, the station or the stop may be gone, so they are looked up
// again.
engine::Task Event::GoThroughSpecialPoints(engine::Handle<EventActor> actor) {
  EventPoint* first = FirstFreeStation();
  if (first == nullptr || actor->Navigation() == nullptr) {
    actor->SetFree();
    actor->GoToNextZone();
    co_return;
  }
  first->SetAnimator(actor.Get());
  first->SetBusy();
  engine::Handle<EventPoint> reserved(first);
  // The walk is over once the hobo is gone or the station has let it go (a clear, a removal).
  auto released = [actor, reserved] {
    EventPoint* station = reserved.Get();
    return !actor.IsAlive() || station == nullptr || !(station->actor == actor);
  };
  // A copy, since AddRoom and RemoveRoom can change the list while the coroutine waits.
  std::vector<engine::Handle<PreEventPoint>> stops = PreEventPoints;
  for (const auto& entry : stops) {
    // A stop lost before its turn ends the visit: the station is given back and the hobo goes to
    // its next zone.
    if (!entry.IsAlive()) {
      if (EventPoint* station = reserved.Get(); station != nullptr && station->actor == actor) {
        station->actor = nullptr;
        station->SetFree();
      }
      if (EventActor* hobo = actor.Get()) {
        hobo->SetFree();
        hobo->GoToNextZone();
      }
      co_return;
    }
    // The lambda may capture by reference because the locals live in the coroutine's frame while
    // it waits.
    co_await engine::Until([&] { return released() || entry.Get() == nullptr || entry->isFree; });
    if (released()) co_return;
    PreEventPoint* stop = entry.Get();
    // A stop lost during the wait is merely left out, and the walk goes on to the next one.
    if (stop == nullptr) continue;
    EventActor* hobo = actor.Get();
    // Must come before the wait for `actor->isFree` below, which would otherwise be over before
    // the hobo has walked.
    hobo->SetBusy();
    stop->SetBusy();
    hobo->Navigation()->onStop.AddListener(engine::Handle<engine::Thing>(stop), [entry, actor] {
      PreEventPoint* at = entry.Get();
      EventActor* visitor = actor.Get();
      if (at == nullptr || visitor == nullptr) return;
      at->actor = actor;
      // The stop is used first; freeing the visitor then lets the coroutine go on, and freeing the
      // stop lets the next hobo in.
      at->Activate(visitor);
      visitor->SetFree();
      at->SetFree();
    });
    hobo->Navigation()->GoTo(stop->target.Get() != nullptr ? stop->target.Get() : &stop->transform());
    co_await engine::Until([&] { return released() || actor->isFree; });
    if (released()) {
      // Not served: the stop it was walking to is let go.
      if (PreEventPoint* held = entry.Get(); held != nullptr && !held->isFree) held->SetFree();
      co_return;
    }
  }
  // Both are still there: `released()` was false at the last check and nothing has waited since.
  EventPoint* station = reserved.Get();
  EventActor* hobo = actor.Get();
  station->SetAnimator(hobo);
  hobo->Navigation()->onStop.AddListener(engine::Handle<engine::Thing>(station), [reserved, actor] {
    if (EventPoint* live = reserved.Get(); live != nullptr && live->actor == actor)
      live->Activate(actor.Get());
  });
  hobo->Navigation()->GoTo(station->target.Get() != nullptr ? station->target.Get() : &station->transform());
}

void Event::LookToNextPoint(EventActor* actor, Point* queuePoint) {
  if (actor == nullptr || queuePoint == nullptr) return;
  engine::Transform& place = queuePoint->transform();
  // Aims one step ahead of the place at the hobo's own height, so it turns without tilting. A
  // place at (2, 0, 3) facing (0, 0, 1) and a hobo at height 0.1 give (2, 0.1, 4).
  engine::Vec3 look = place.position() + place.forward();
  look.y = actor->transform().position().y;
  actor->transform().LookAt(look);
}

// Without a stack nothing is paid and the room is not told of any income.
void Event::MoneyForEnter(RoomController* room) {
  if (room == nullptr || !room->AddMoneyByEnter()) return;
  game::MoneyStack* stack = MoneyStack.Get();
  if (stack == nullptr) return;
  stack->Add(room->IncomeByEnter());
  room->OnEnterIncome();
}

// While the zone is busy, Activate admits nobody and MoveQueue leaves the queue standing.
void Event::SetBusy() {
  isFree = false;
  OnBusy.Raise();
}

void Event::SetFree() {
  // Set before the signal and before Activate, which refuses a busy zone.
  isFree = true;
  OnFree.Raise();
  if (AutoActivate) Activate();
}

// The queue, `LastActor` and `LastUsedRoom` are running state and are not registered.
void Event::Describe(engine::Schema<Event>& zone) {
  using Self = Event;
  zone.Base<engine::Component>()
      .Field("isOpened", &Self::isOpened)
      .Field("AutoActivate", &Self::AutoActivate)
      .Field("Rooms", &Self::Rooms)
      .Field("EventPoints", &Self::EventPoints)
      .Field("PreEventPoints", &Self::PreEventPoints)
      .Field("QueuePoints", &Self::QueuePoints)
      .Field("MoneyStack", &Self::MoneyStack)
      .Field("isFree", &Self::isFree)
      .Operation("AddRoom", &Self::AddRoom)
      .Operation("RemoveRoom", &Self::RemoveRoom)
      .Operation("CanGo", &Self::CanGo)
      .Operation("PersonStoppedInQueue", &Self::PersonStoppedInQueue)
      .Operation("Activate", &Self::Activate)
      .Operation("AddToQueue", &Self::AddToQueue)
      .Operation("GoToPreEventPoint", &Self::GoToPreEventPoint)
      .Operation("MoneyForEnter", &Self::MoneyForEnter)
      .Operation("SetBusy", &Self::SetBusy)
      .Operation("SetFree", &Self::SetFree)
      .Operation("HaveSpaceInQueue", &Self::HaveSpaceInQueue)
      .Operation("FreeEventPointsCount", &Self::FreeEventPointsCount);
}

}  // namespace game
