/*
 * Enters the worker and shuttle components, together with the upgrade table's config, into the
 * type registry through one chained call per group. The row structs nested in that config get no
 * entry of their own here. A new kind of worker joins by having its header included and its type
 * added to a chain.
 */
#include "game/shelter/workers/WorkerTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/shelter/workers/ActivatorWorker.h"
#include "game/shelter/workers/CleanerActor.h"
#include "game/shelter/workers/DeliveryActor.h"
#include "game/shelter/workers/StageActor.h"
#include "game/shelter/workers/SupplierWorker.h"
#include "game/shelter/workers/TagCarryWorker.h"
#include "game/shelter/workers/UniversalDeliveryActor.h"
#include "game/shelter/workers/WorkerActor.h"
#include "game/shelter/workers/WorkerStatUpgrade.h"
#include "game/shelter/workers/WorkerStatUpgradeConfig.h"
#include "game/shelter/workers/WorkerUniform.h"

namespace game {

void RegisterWorkerTypes(engine::TypeRegistry& types) {
  types.Add<WorkerStatUpgradeConfig>().Add<WorkerStatUpgrade>().Add<WorkerUniform>();
  types.Add<WorkerActor>().Add<CleanerActor>().Add<ActivatorWorker>().Add<ActivatorAndCleanerWorker>();
  types.Add<DeliveryActor>().Add<SupplierWorker>();
  types.Add<UniversalDeliveryActor>().Add<StageActor>().Add<TagCarryWorker>();
}

}  // namespace game
