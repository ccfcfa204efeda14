#pragma once

#include "engine/scene/Component.h"
#include "game/shelter/zones/ZoneList.h"

namespace game {

class Event;
class EventActor;
class Spawner;

/// Sits next to the spawner of one need's special hobo: gives each hobo made there the point
/// its camera button shows, and, when the scene says so, routes it to its one zone.
class SetupHoboWithNeeds : public engine::Component {
 public:
  engine::Handle<Event> _event;
  engine::Handle<engine::Transform> cameraPointerTransform;
  engine::Handle<Spawner> spawner;
  /// The hobo's route: the need's zone alone.
  SharedList<engine::Handle<Event>> eventList;

  void OnCreated() override;
  void OnDestroyed() override;

  /// Sends the hobo to the need's zone, or removes it when that zone's queue is full.
  void SetEventAndGo(EventActor* hobo);
  void SetupCamera(engine::Object* spawned);

  static void Describe(engine::Schema<SetupHoboWithNeeds>& setup);

 private:
  engine::Connection _spawned;
};

}  // namespace game
