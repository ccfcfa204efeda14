#pragma once

#include <deque>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/shelter/points/IBusy.h"

namespace game {

class EventActor;
class EventPoint;
class MoneyStack;
class Point;
class PreEventPoint;
class RoomController;

/// A need-service zone (kitchen, shower, sleeping...): the stations of its rooms, the stops
/// every admitted hobo visits first, a row of queue places and the money stack its rooms pay
/// into. Arriving hobos queue; the head is admitted by the zone itself (`AutoActivate`) when
/// a station frees or opens, or when the player fills the zone's reception pad. An admitted
/// hobo walks to a free station, through the stops when there are any.
class Event : public engine::Component, public IBusy {
 public:
  bool isOpened = false;
  bool AutoActivate = true;
  std::vector<engine::Handle<RoomController>> Rooms;
  std::vector<engine::Handle<Point>> EventPoints;
  std::vector<engine::Handle<PreEventPoint>> PreEventPoints;
  std::vector<engine::Handle<Point>> QueuePoints;
  engine::Handle<game::MoneyStack> MoneyStack;
  engine::Handle<EventActor> LastActor;
  engine::Handle<RoomController> LastUsedRoom;
  std::deque<engine::Handle<EventActor>> actorQueue;
  engine::Signal<> OnActivated;
  bool isFree = true;
  engine::Signal<> OnFree;
  engine::Signal<> OnBusy;

  void OnCreated() override;

  void AddRoom(RoomController* room);
  void RemoveRoom(RoomController* room);
  bool CanGo() const;
  bool PersonStoppedInQueue() const;
  bool Activate();
  void AddToQueue(EventActor* actor);
  void GoToPreEventPoint(EventActor* actor);
  void LookToNextPoint(EventActor* actor, Point* queuePoint);
  void MoneyForEnter(RoomController* room);
  void SetBusy() override;
  void SetFree() override;

  /// A station that this zone may send a hobo to now.
  bool IsFreeStation(const Point* point) const;
  int FreeEventPointsCount() const;
  int AllPointsCount() const { return static_cast<int>(EventPoints.size()); }
  bool HaveFreeEventPoints() const { return FreeEventPointsCount() != 0; }
  int QueueSize() const { return static_cast<int>(QueuePoints.size()); }
  bool HaveQueue() const { return QueueSize() != 0; }
  int FreeQueuePointsCount() const;
  bool HaveSpaceInQueue() const;
  bool PreEventPointsIsGood() const;

  static void Describe(engine::Schema<Event>& zone);

 private:
  void EventIsOver(Point* point);
  void MoveQueue();
  /// The first free station that is a full station, in list order.
  EventPoint* FirstFreeStation() const;
  engine::Task GoThroughSpecialPoints(engine::Handle<EventActor> actor);
};

}  // namespace game
