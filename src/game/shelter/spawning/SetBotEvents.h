#pragma once

#include "engine/scene/Component.h"
#include "game/shelter/zones/ZoneList.h"

namespace game {

class Event;
class EventManager;
class Spawner;

/// Hands every hobo that the spawner of its object makes the shelter's route, the very list
/// of the zone manager, and removes the hobo at once when the first zone has no queue space.
class SetBotEvents : public engine::Component {
 public:
  engine::Handle<Spawner> spawner;
  engine::Handle<EventManager> eventManager;

  void OnCreated() override;
  void OnDestroyed() override;

  void SetEventsToBot(engine::Object* bot);
  /// The shelter's route; empty when there is no zone manager.
  const SharedList<engine::Handle<Event>>& GetZones() const;

  static void Describe(engine::Schema<SetBotEvents>& setter);

 private:
  engine::Connection _spawned;
  /// What a setter without a zone manager hands out.
  SharedList<engine::Handle<Event>> _noZones;
};

}  // namespace game
