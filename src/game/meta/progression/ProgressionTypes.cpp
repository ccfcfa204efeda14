/*
 * Adds the progression models, feature and views to the engine's type registry in one call, so a
 * type of this group that has to be known there needs its own Add in this chain.
 */
#include "game/meta/progression/ProgressionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/meta/progression/PlayerProgressionButtonController.h"
#include "game/meta/progression/PlayerProgressionController.h"
#include "game/meta/progression/PlayerProgressionFeature.h"
#include "game/meta/progression/PlayerProgressionPadController.h"

namespace game {

void RegisterProgressionTypes(engine::TypeRegistry& types) {
  types.Add<BoostPadModel>().Add<PlayerProgressionModel>().Add<PlayerProgressionFeature>();
  types.Add<PlayerProgressionController>()
      .Add<PlayerProgressionPadController>()
      .Add<PlayerProgressionButtonController>();
}

}  // namespace game
