/*
 * Adds six helper components to the type registry in two chained statements. ComponentReference is
 * a plain struct and is not added, although ObjectReferenceManager holds a list of them.
 */
#include "game/kit/helpers/HelperTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/kit/helpers/DOJump.h"
#include "game/kit/helpers/LookAtObjectScript.h"
#include "game/kit/helpers/MovementsProvider.h"
#include "game/kit/helpers/ObjectReferenceManager.h"
#include "game/kit/helpers/PositionsCalculator.h"
#include "game/kit/helpers/SetRotateLikeObject.h"

namespace game {

void RegisterHelperTypes(engine::TypeRegistry& types) {
  types.Add<DOJump>().Add<LookAtObjectScript>().Add<SetRotateLikeObject>();
  types.Add<MovementsProvider>().Add<PositionsCalculator>().Add<ObjectReferenceManager>();
}

}  // namespace game
