#pragma once

#include <deque>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

class EventActor;
class Point;
class Spawner;

/// A line of bots on a row of points, front first: patients waiting for a bed, hobos waiting
/// for a concert ticket. A bot joins at the first free point and stands there; when the front
/// is taken, everyone behind walks up one place. With a spawner, whatever it makes joins the
/// line at once, or is destroyed when the line is full.
class Queue : public engine::Component {
 public:
  std::vector<engine::Handle<Point>> queuePoints;
  std::deque<engine::Handle<EventActor>> actorQueue;
  engine::EventList<EventActor*> onActorRemoved;
  engine::Handle<Spawner> BotsSpawner;

  void AddToQueue(EventActor* actor);
  void AddToQueue(engine::Object* obj);
  void AddToQueueAndDeleteIfFull(engine::Object* obj);
  void RemoveFromQueue();
  int GetCount() const { return static_cast<int>(actorQueue.size()); }
  bool PersonStoppedInQueue() const;
  void ClearQueue();
  void ClearQueueWithoutReleaseHobo();
  /// The bots of the line that still exist, front first.
  std::vector<EventActor*> Actors() const;

  void OnStart() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<Queue>& queue);

 private:
  void SendToPoint(EventActor& actor, int index);
  void FreePoint(int index);
  void MoveForward();

  engine::Connection spawned_;
};

}  // namespace game
