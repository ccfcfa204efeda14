/*
 * Prepares the special hobo of one need in two separate steps. The spawner's AfterSpawn leads to
 * SetupCamera, while SetEventAndGo waits for its own call with the hobo to send. Both rely on
 * OnCreated, which subscribes and builds the one-zone route.
 */
#include "game/shelter/spawning/SetupHoboWithNeeds.h"

#include "engine/scene/World.h"
#include "game/kit/actions/Spawner.h"
#include "game/shelter/spawning/HoboWithNeeds.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

void SetupHoboWithNeeds::OnCreated() {
  if (Spawner* source = spawner.Get()) {
    _spawned = source->AfterSpawn.AddOwned(engine::Handle<engine::Thing>(this),
                                           [this](engine::Object* spawned) { SetupCamera(spawned); });
  }
  // Replaces whatever the list held, so the route has exactly one entry.
  eventList.items().assign(1, _event);
}

void SetupHoboWithNeeds::OnDestroyed() {
  if (Spawner* source = spawner.Get()) source->AfterSpawn.Remove(_spawned);
}

void SetupHoboWithNeeds::SetupCamera(engine::Object* spawned) {
  if (spawned == nullptr) return;
  if (auto* hobo = spawned->GetComponent<HoboWithNeeds>())
    hobo->SetCameraPointer(cameraPointerTransform.Get());
}

void SetupHoboWithNeeds::SetEventAndGo(EventActor* hobo) {
  // A hobo already being destroyed must not be given a route.
  if (hobo == nullptr || hobo->IsDestroying()) return;
  // The hobo is freed and given its route first, because GoToNextZone below needs the new zones in
  // place.
  hobo->SetFree();
  hobo->SetZones(eventList);
  Event* zone = _event.Get();
  if (zone == nullptr || !zone->HaveSpaceInQueue()) {
    world().Destroy(hobo->object());
    return;
  }
  hobo->GoToNextZone();
}

void SetupHoboWithNeeds::Describe(engine::Schema<SetupHoboWithNeeds>& setup) {
  setup.Base<engine::Component>()
      .Field("_event", &SetupHoboWithNeeds::_event)
      .Field("cameraPointerTransform", &SetupHoboWithNeeds::cameraPointerTransform)
      .Field("spawner", &SetupHoboWithNeeds::spawner)
      .Operation("SetEventAndGo", &SetupHoboWithNeeds::SetEventAndGo)
      .Operation("SetupCamera", &SetupHoboWithNeeds::SetupCamera);
}

}  // namespace game
