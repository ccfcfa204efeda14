/*
 * Gives the engine's reflection the field names of two zone types and adds seven types to the type
 * registry. Each Describe pairs a text name with a member pointer, so renaming a member means
 * changing the pointer, while the text is a separate choice. RegisterZoneTypes is the entry point
 * that the rest of the game calls.
 */
#include "game/shelter/zones/ZoneTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/kit/actions/Work.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActivator.h"
#include "game/shelter/zones/EventActivatorHints.h"
#include "game/shelter/zones/EventActor.h"
#include "game/shelter/zones/EventActorActions.h"
#include "game/shelter/zones/EventData.h"
#include "game/shelter/zones/EventManager.h"

namespace game {

// EventManager names engine::Component as its base here; EventData below is described by its
// fields alone.
void EventManager::Describe(engine::Schema<EventManager>& manager) {
  manager.Base<engine::Component>().Field("EventsList", &EventManager::EventsList);
}

void EventData::Describe(engine::Schema<EventData>& data) {
  data.Field("name", &EventData::name)
      .Field("isOpened", &EventData::isOpened)
      .Field("points", &EventData::points);
}

void RegisterZoneTypes(engine::TypeRegistry& types) {
  types.Add<Event>().Add<EventActor>().Add<EventActorActions>().Add<EventManager>();
  types.Add<EventActivator>().Add<EventActivatorHints>().Add<EventData>();
}

}  // namespace game
