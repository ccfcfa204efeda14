#pragma once

#include "engine/async/Task.h"
#include "game/shelter/workers/WorkerActor.h"

namespace game {

class EventPoint;

/// A worker that serves the stations of its rooms while hobos use them: when a use starts it
/// scans the stations (one each 20 ms of real time) for one in use, queues that station's
/// addition points, and walks to them one after the other, waiting at each until its activator
/// fires. When the use ends before it got there, the queue is dropped.
class ActivatorWorker : public WorkerActor {
 public:
  void CheckPoints() override;
  void GoToNextPoint() override;
  void RemoveRoom(RoomController* Room) override;
  void AddRoom(RoomController* Room) override;
  Point* FindNextPoint() override;

  static void Describe(engine::Schema<ActivatorWorker>& worker) { worker.Base<WorkerActor>(); }

 protected:
  /// Whether the station itself is queued after its addition points.
  virtual bool QueuesStation() const { return false; }

 private:
  engine::Task Scan();
  engine::Task Plan();
  void PerformWorkOnPoint(Point* point);
  /// The first queued entry is one of the station's addition points.
  bool ServesFirst(const EventPoint& station) const;
  void Queue(Point& point);
};

/// The activator worker that, after the addition points, also stands at the station itself
/// until it is open again, cleaned and ready for the next hobo.
class ActivatorAndCleanerWorker : public ActivatorWorker {
 public:
  static void Describe(engine::Schema<ActivatorAndCleanerWorker>& worker) { worker.Base<ActivatorWorker>(); }

 protected:
  bool QueuesStation() const override { return true; }
};

}  // namespace game
