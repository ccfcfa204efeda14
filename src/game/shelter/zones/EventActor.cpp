/*
 * Moves a hobo along its list of zones. GoToNextZone hands it to the next zone that can take it,
 * and the zone or a point sets `isFree` as the hobo walks and stops. EndAction closes a use and
 * starts the next leg. `index` only grows, so no entry is tried twice.
 */
#include "game/shelter/zones/EventActor.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/points/Point.h"
#include "game/shelter/zones/Event.h"

namespace game {

void EventActor::OnStart() { GoToNextZone(); }

void EventActor::OnDestroyed() { FreeOccupiedPoint(); }

void EventActor::SetZones(const SharedList<engine::Handle<Event>>& route) { zones.Share(route); }

bool EventActor::HaveEventsToGo() const {
  return std::any_of(zones.begin(), zones.end(), [](const auto& zone) { return zone.IsAlive(); });
}

void EventActor::GoToNextZone() {
  while (object().activeInHierarchy()) {
    // Looks for a living zone anywhere in the list, not just ahead; with none at all the hobo
    // stays instead of leaving.
    if (!HaveEventsToGo() || !isFree) return;
    if (index >= MaxIndex()) {
      if (BotNavigation* navigation = Navigation()) navigation->GoToExit();
      return;
    }
    Event* zone = zones[static_cast<size_t>(index)].Get();
    // Advanced before the zone is called, because a full zone calls GoToNextZone again from inside
    // AddToQueue. With three zones, index 3 leads to the exit.
    ++index;
    // A closed or full zone is passed over for good.
    if (zone == nullptr || !zone->isOpened || !zone->CanGo()) continue;
    // Sent into the zone: no longer standing, unless the zone leaves it where it is.
    isFree = false;
    if (SkipQueue) {
      zone->GoToPreEventPoint(this);
    } else {
      zone->AddToQueue(this);
    }
    return;
  }
}

// Only forgets the queue place, which stays busy; FreeOccupiedPoint is the one that gives it back.
void EventActor::SetFree() {
  _occupiedPoint = nullptr;
  isFree = true;
}

void EventActor::EndAction() {
  // The listeners of this end are taken out first: those they add belong to the next end.
  engine::Signal<> listeners = std::move(onEndAnimation.listeners);
  // A moved-from signal need not be empty, so a new one is put in. The copy below then invokes
  // just the wired calls.
  onEndAnimation.listeners = engine::Signal<>();
  engine::EventList<> wired = onEndAnimation;
  wired.Invoke();
  listeners.Raise();
  // GoToNextZone does nothing for a busy hobo.
  isFree = true;
  FreeOccupiedPoint();
  GoToNextZone();
}

void EventActor::OccupyPoint(Point* point) {
  _occupiedPoint = point;
  if (point != nullptr) point->SetBusy(&object());
}

void EventActor::FreeOccupiedPoint() {
  if (Point* point = _occupiedPoint.Get()) point->SetFree();
  _occupiedPoint = nullptr;
}

BotNavigation* EventActor::Navigation() {
  // Looked up on first use, and again if the component found has died.
  if (!_navigation.IsAlive()) _navigation = object().GetComponent<BotNavigation>();
  return _navigation.Get();
}

engine::Animator* EventActor::Animator() {
  if (!_animator.IsAlive()) _animator = object().GetComponentInChildren<engine::Animator>(true);
  return _animator.Get();
}

void EventActor::Describe(engine::Schema<EventActor>& actor) {
  using Self = EventActor;
  actor.Base<engine::Component>()
      .Field("isFree", &Self::isFree)
      .Field("SkipQueue", &Self::SkipQueue)
      .Field("zones", &Self::zones)
      .Field("index", &Self::index)
      .Field("onEndAnimation", &Self::onEndAnimation)
      .Operation("MaxIndex", &Self::MaxIndex)
      .Operation("HaveEventsToGo", &Self::HaveEventsToGo)
      .Operation("GoToNextZone", &Self::GoToNextZone)
      .Operation("SetFree", &Self::SetFree)
      .Operation("SetBusy", &Self::SetBusy)
      .Operation("EndAction", &Self::EndAction)
      .Operation("OccupyPoint", &Self::OccupyPoint)
      .Operation("FreeOccupiedPoint", &Self::FreeOccupiedPoint);
}

}  // namespace game
