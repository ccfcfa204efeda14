#include "game/shelter/incidents/IncidentTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/shelter/incidents/Incident.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/incidents/LookAtConstraint.h"

namespace game {

void RegisterIncidentTypes(engine::TypeRegistry& types) {
  types.Add<IncidentManagerConfig>().Add<IncidentConfig>().Add<IncidentWithActivatorsConfig>();
  types.Add<LookAtConstraint>().Add<Incident>().Add<IncidentsManager>();
}

}  // namespace game
