/*
 * Enters the event types in the engine's type registry through a single function, which chains the
 * additions in small groups.
 */
#include "game/shelter/events/EventsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/shelter/events/EmergencyRoom.h"
#include "game/shelter/events/EventSlider.h"
#include "game/shelter/events/MedicalBed.h"
#include "game/shelter/events/Medicine.h"
#include "game/shelter/events/PandemicIncident.h"
#include "game/shelter/events/PathTween.h"
#include "game/shelter/events/PatientActor.h"
#include "game/shelter/events/Queue.h"
#include "game/shelter/events/QueueAndStackActivator.h"
#include "game/shelter/events/StageRoom.h"
#include "game/shelter/events/TweenAnimation.h"

namespace game {

// Within each event family the configurations are added before the room or incident that goes with
// them, and the slider, queue, bed and patient come before EmergencyRoom. Keep a new type beside
// its family, and include its header above, since Add needs the type.
void RegisterEventsTypes(engine::TypeRegistry& types) {
  types.Add<TypeOfMedicine>().Add<EmergencyEventConfig>().Add<EmergencyDifficultyConfig>();
  types.Add<StageEventConfig>().Add<StageDifficultyConfig>();
  types.Add<EventSlider>().Add<PathTween>().Add<TweenAnimation>();
  types.Add<Queue>().Add<MedicalBed>().Add<PatientActor>().Add<EmergencyRoom>();
  types.Add<QueueAndStackActivator>().Add<StageRoom>();
  types.Add<PandemicDifficultyConfig>().Add<PandemicEventConfig>().Add<PandemicIncident>();
}

}  // namespace game
