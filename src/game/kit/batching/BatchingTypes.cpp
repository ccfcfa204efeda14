/*
 * Adds the mesh merger, its merged mesh component, and the two batching switches with their shared
 * base to the type registry.
 */
#include "game/kit/batching/BatchingTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/kit/batching/EmptyPropertyBlock.h"
#include "game/kit/batching/MergedMesh.h"
#include "game/kit/batching/MeshMerger.h"

namespace game {

void RegisterBatchingTypes(engine::TypeRegistry& types) {
  types.Add<MeshMerger>().Add<MergedMesh>().Add<EmptyPropertyBlock>();
  types.Add<DynamicBatching>().Add<GPU_Inctancing_Activator>();
}

}  // namespace game
