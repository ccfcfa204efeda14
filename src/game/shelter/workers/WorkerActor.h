#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/shelter/workers/PointSubscriptions.h"

namespace engine {
class Animator;
}

namespace game {

class BotNavigation;
class Point;
class RoomController;

/// A hired worker of one or more rooms. It keeps the list of points of its rooms that need it
/// (dirty stations, for the plain cleaner), hears from the points whenever that list changes,
/// plans again on every change, walks to the point it chose and raises `StartWork` there and
/// `EndWork` whenever it stops; with nothing to do it walks back to its dock. What the work
/// looks like is the scene's wiring; the point tells the worker when it is done.
///
/// Rooms list their workers; an upgrade moves a worker from the old room to the new one with
/// `RemoveRoom` and `AddRoom`. The kinds of workers replace the planning (`GoToNextPoint`)
/// and, where they serve other points, how the list is found and kept.
class WorkerActor : public engine::Component {
 public:
  std::vector<engine::Handle<RoomController>> Rooms;
  engine::Handle<engine::Transform> DockPoint;
  engine::EventList<> StartWork;
  engine::EventList<> EndWork;
  /// The points that need this worker; the same point may be listed more than once.
  std::vector<engine::Handle<Point>> pointsToWork;
  engine::Handle<BotNavigation> navigation;

  /// Set from the moment the worker sets out for a point until its walk or work ends; while
  /// it is set, planning requests are ignored.
  bool isBusy() const { return _isBusy; }
  /// The first animator in the worker's children, looked up on first use.
  engine::Animator* Animator();

  /// Takes the walking layer, makes a dock where the worker stands when none is authored, and
  /// tells the rooms about the worker.
  void OnCreated() override;
  /// Adds every room (this kind's way) and plans. The fire runs it again by hand.
  void OnStart() override;

  virtual void CheckPoints();
  virtual void AddToList(Point* point);
  virtual void RemoveFromList(Point* point);
  virtual void GoToNextPoint() {}
  virtual void RemoveRoom(RoomController* Room);
  virtual void AddRoom(RoomController* Room);
  virtual Point* FindNextPoint();
  virtual void StartWorking();
  virtual void StopWorking();

  static void Describe(engine::Schema<WorkerActor>& worker);

 protected:
  /// What a listener on a point is for; each worker keeps one per point and purpose.
  enum Purpose : int { Dirtied = 1, Cleaned, UseStarted, UseEnded, WorkDone, RanOut, Wake, Taken };

  /// Keeps the first of each listed point, drops dead ones, and orders them nearest first by
  /// straight-line distance from the worker to each point's target.
  void SortPointsByDistance();
  bool ListHolds(const Point* point) const;
  void RemoveAll(const Point* point);

  engine::Handle<engine::Animator> _animator;
  bool _isBusy = false;
  /// The listeners this worker keeps on points and stations, one per point and purpose.
  PointSubscriptions subscriptions;
};

}  // namespace game
