/*
 * Adds the hint components and reward types to the type registry in two chained calls; a new hint
 * type that content should name joins one of these chains.
 */
#include "game/economy/hints/HintsTypes.h"

#include "engine/reflect/Schema.h"
#include "game/economy/hints/BuyControllerHint.h"
#include "game/economy/hints/Hint.h"
#include "game/economy/hints/HintReward.h"
#include "game/economy/hints/HintRewardConfig.h"
#include "game/economy/hints/HintsController.h"
#include "game/economy/hints/HintsManager.h"

namespace game {

void RegisterHintsTypes(engine::TypeRegistry& types) {
  types.Add<HintsGrop>().Add<HintsManager>().Add<HintsController>().Add<BuyControllerHint>();
  types.Add<HintRewardConfig>().Add<HintReward>();
}

}  // namespace game
