#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/shelter/zones/ZoneList.h"

namespace engine {
class Animator;
}

namespace game {

class BotNavigation;
class Event;
class Point;

/// A hobo's way through the shelter: the list of zones it tries in order, each at most
/// once. It queues in an open zone that can take it, skips one that cannot for good, and
/// after the last walks out of the shelter.
class EventActor : public engine::Component {
 public:
  bool isFree = true;
  /// Goes straight to a station of each zone, without queueing or admission.
  bool SkipQueue = false;
  SharedList<engine::Handle<Event>> zones;
  int index = 0;
  /// Raised at the end of every use; listeners added in code hear one end only.
  engine::EventList<> onEndAnimation;
  /// The queue place taken on joining a queue, until the hobo reaches it.
  engine::Handle<Point> _occupiedPoint;

  void OnStart() override;
  void OnDestroyed() override;

  /// Walks `route` from now on: the very list, shared with whoever else holds it.
  void SetZones(const SharedList<engine::Handle<Event>>& route);
  int MaxIndex() const { return static_cast<int>(zones.size()); }
  bool HaveEventsToGo() const;
  void GoToNextZone();
  void SetFree();
  void SetBusy() { isFree = false; }
  void EndAction();
  void OccupyPoint(Point* point);
  void FreeOccupiedPoint();
  BotNavigation* Navigation();
  engine::Animator* Animator();

  static void Describe(engine::Schema<EventActor>& actor);

 private:
  engine::Handle<BotNavigation> _navigation;
  engine::Handle<engine::Animator> _animator;
};

}  // namespace game
