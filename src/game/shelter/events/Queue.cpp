/*
 * Keeps a first-in, first-out line of actors and walks them to the points of a row. `actorQueue`
 * holds the order and `queuePoints` the places, so actor i belongs at point i once MoveForward has
 * run. Joining marks an actor busy, and the onStop listener added by SendToPoint marks it free on
 * arrival, which is what PersonStoppedInQueue looks for at the front. RemoveFromQueue takes the
 * front off, moves the others up and then tells its listeners. Handles may outlive their bots, so
 * they are checked before use.
 */
#include "game/shelter/events/Queue.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/kit/actions/Spawner.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/points/Point.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

void Queue::OnStart() {
  if (Spawner* spawner = BotsSpawner.Get()) {
    // The connection is kept so that OnDestroyed can take the handler off a spawner that outlives
    // this queue.
    spawned_ =
        spawner->AfterSpawn.AddOwned(engine::Handle<engine::Thing>(this),
                                     [this](engine::Object* made) { AddToQueueAndDeleteIfFull(made); });
  }
}

void Queue::OnDestroyed() {
  if (Spawner* spawner = BotsSpawner.Get(); spawner != nullptr && spawned_)
    spawner->AfterSpawn.Remove(spawned_);
  spawned_ = {};
}

void Queue::AddToQueue(EventActor* actor) {
  if (actor == nullptr) return;
  if (actorQueue.size() >= queuePoints.size()) {
    engine::Log::Info("Queue is full.");
    return;
  }
  // The actor joins the line before a point is sought, so GetCount includes bots that are still
  // walking to their place.
  actorQueue.emplace_back(actor);
  actor->SetBusy();
  int freePoint = -1;
  for (size_t i = 0; i < queuePoints.size(); ++i) {
    Point* point = queuePoints[i].Get();
    if (point != nullptr && point->isFree) {
      freePoint = static_cast<int>(i);
      break;
    }
  }
  SendToPoint(*actor, freePoint);
}

void Queue::AddToQueue(engine::Object* obj) {
  if (obj != nullptr) AddToQueue(obj->GetComponent<EventActor>());
}

void Queue::AddToQueueAndDeleteIfFull(engine::Object* obj) {
  if (obj == nullptr) return;
  // The size is tested here as well as in AddToQueue, because that method leaves a refused object
  // in the world and here it has to be destroyed.
  if (actorQueue.size() < queuePoints.size()) {
    AddToQueue(obj);
  } else {
    world().Destroy(*obj);
  }
}

void Queue::SendToPoint(EventActor& actor, int index) {
  if (index < 0 || index >= static_cast<int>(queuePoints.size()) ||
      queuePoints[static_cast<size_t>(index)].Get() == nullptr) {
    engine::Log::Error("Invalid point index.");
    return;
  }
  Point& point = *queuePoints[static_cast<size_t>(index)];
  // The point is taken when the walk begins, not on arrival, so the next bot to join does not
  // choose it too.
  point.SetBusy();
  BotNavigation* navigation = actor.Navigation();
  if (navigation == nullptr) return;
  // The listener holds a handle rather than a pointer, since the actor may be destroyed before it
  // stops.
  engine::Handle<EventActor> held(&actor);
  navigation->onStop.AddListener([held] {
    if (EventActor* stopped = held.Get()) stopped->SetFree();
  });
  navigation->GoTo(point.target.Get());
}

void Queue::FreePoint(int index) {
  if (index < 0 || index >= static_cast<int>(queuePoints.size())) return;
  if (Point* point = queuePoints[static_cast<size_t>(index)].Get()) point->SetFree();
}

void Queue::RemoveFromQueue() {
  // Bots destroyed while they waited leave the line first.
  while (!actorQueue.empty() && actorQueue.front().Get() == nullptr) actorQueue.pop_front();
  if (actorQueue.empty()) {
    engine::Log::Error("Queue is empty.");
    return;
  }
  EventActor* front = actorQueue.front().Get();
  actorQueue.pop_front();
  // With A, B and C on points 0, 1 and 2, taking A frees point 0; MoveForward then sends B to 0
  // and C to 1 and frees 2.
  FreePoint(0);
  MoveForward();
  front->SetBusy();
  // Listeners run last, so they find the line already moved up and the removed actor busy.
  onActorRemoved.Invoke(front);
}

void Queue::MoveForward() {
  // Dead handles go first because the loop below dereferences each handle without a check.
  std::erase_if(actorQueue, [](const engine::Handle<EventActor>& actor) { return actor.Get() == nullptr; });
  for (size_t i = 0; i < actorQueue.size(); ++i) {
    FreePoint(static_cast<int>(i));
    SendToPoint(*actorQueue[i], static_cast<int>(i));
  }
  FreePoint(static_cast<int>(actorQueue.size()));
}

bool Queue::PersonStoppedInQueue() const {
  if (actorQueue.empty()) return false;
  EventActor* front = actorQueue.front().Get();
  // An actor at the front that is still walking gives false, as does one that has been destroyed.
  return front != nullptr && front->isFree;
}

std::vector<EventActor*> Queue::Actors() const {
  std::vector<EventActor*> actors;
  for (const auto& actor : actorQueue) {
    if (EventActor* found = actor.Get()) actors.push_back(found);
  }
  return actors;
}

void Queue::ClearQueue() {
  // The bots are sent to the exit while the queue still lists them; the call below then empties
  // it.
  for (EventActor* actor : Actors()) {
    if (BotNavigation* navigation = actor->Navigation()) navigation->GoToExit();
  }
  ClearQueueWithoutReleaseHobo();
}

void Queue::ClearQueueWithoutReleaseHobo() {
  for (size_t i = 0; i < queuePoints.size(); ++i) FreePoint(static_cast<int>(i));
  actorQueue.clear();
}

void Queue::Describe(engine::Schema<Queue>& queue) {
  using Self = Queue;
  // The cast picks the overload that takes an object, since AddToQueue also has one for an actor.
  queue.Base<engine::Component>()
      .Field("queuePoints", &Self::queuePoints)
      .Field("onActorRemoved", &Self::onActorRemoved)
      .Field("BotsSpawner", &Self::BotsSpawner)
      .Operation("AddToQueue", static_cast<void (Self::*)(engine::Object*)>(&Self::AddToQueue))
      .Operation("AddToQueueAndDeleteIfFull", &Self::AddToQueueAndDeleteIfFull)
      .Operation("RemoveFromQueue", &Self::RemoveFromQueue)
      .Operation("GetCount", &Self::GetCount)
      .Operation("PersonStoppedInQueue", &Self::PersonStoppedInQueue)
      .Operation("ClearQueue", &Self::ClearQueue)
      .Operation("ClearQueueWithoutReleaseHobo", &Self::ClearQueueWithoutReleaseHobo);
}

}  // namespace game
