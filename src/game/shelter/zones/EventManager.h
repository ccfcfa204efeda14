#pragma once

#include "engine/scene/Component.h"
#include "game/shelter/zones/ZoneList.h"

namespace game {

class Event;

/// The shelter's zones in route order; every hobo walks this very list.
class EventManager : public engine::Component {
 public:
  SharedList<engine::Handle<Event>> EventsList;

  static void Describe(engine::Schema<EventManager>& manager);
};

}  // namespace game
