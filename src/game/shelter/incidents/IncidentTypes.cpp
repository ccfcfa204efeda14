/*
 * Registers the configurations, controllers, actors and incidents of the shelter with the type
 * registry, in one chain of calls per group.
 */
#include "game/shelter/incidents/IncidentTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/shelter/incidents/FireIncident.h"
#include "game/shelter/incidents/FoodFightIncident.h"
#include "game/shelter/incidents/HoboIncidentConfigs.h"
#include "game/shelter/incidents/Incident.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/incidents/LookAtConstraint.h"
#include "game/shelter/incidents/QueueIncident.h"
#include "game/shelter/incidents/RoomAnarchyIncident.h"
#include "game/shelter/incidents/SmellyHoboIncident.h"
#include "game/shelter/incidents/TrashCanDropIncident.h"

namespace game {

void RegisterIncidentTypes(engine::TypeRegistry& types) {
  // Base kinds are added ahead of those derived from them, here and below. Registering an incident
  // does not make the scheduler use it: its class name must also be in the configured list.
  // `FireIncident`, for one, is added here but is not in the default list.
  types.Add<IncidentManagerConfig>().Add<IncidentConfig>().Add<IncidentWithActivatorsConfig>();
  types.Add<SmellyHoboIncidentConfig>().Add<TrashDropIncidentConfig>();
  types.Add<LookAtConstraint>().Add<Incident>().Add<IncidentsManager>();
  types.Add<FoodFightController>().Add<FoodFightIncident>();
  types.Add<RoomAnarchyController>().Add<RoomAnarchyIncident>();
  types.Add<RoomFireController>().Add<FireIncident>();
  types.Add<QueueIncident>();
  types.Add<SmellyHoboActor>().Add<SmellyHoboIncident>();
  types.Add<TrashCanDropIncident>();
}

}  // namespace game
