#include "game/shelter/workers/WorkerTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/shelter/workers/StageActor.h"
#include "game/shelter/workers/TagCarryWorker.h"
#include "game/shelter/workers/UniversalDeliveryActor.h"
#include "game/shelter/workers/WorkerActor.h"
#include "game/shelter/workers/WorkerStatUpgrade.h"
#include "game/shelter/workers/WorkerStatUpgradeConfig.h"
#include "game/shelter/workers/WorkerUniform.h"

namespace game {

void RegisterWorkerTypes(engine::TypeRegistry& types) {
  types.Add<WorkerStatUpgradeConfig>().Add<WorkerStatUpgrade>().Add<WorkerUniform>();
  types.Add<UniversalDeliveryActor>().Add<StageActor>().Add<TagCarryWorker>();
}

}  // namespace game
