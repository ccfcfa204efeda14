/*
 * Adds this folder's component types to the engine's type registry, with ObjectToStack placed
 * before MoneyStackable, the banknote type that derives from it and names it as its schema base.
 */
#include "game/economy/money_stacks/MoneyStackTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/money_stacks/Droppers.h"
#include "game/economy/money_stacks/MoneyGenerationData.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/money_stacks/MoneyStackable.h"
#include "game/economy/money_stacks/Save_LoadMoneyStack.h"

namespace game {

void RegisterMoneyStackTypes(engine::TypeRegistry& types) {
  types.Add<ObjectToStack>()
      .Add<MoneyStackable>()
      .Add<MoneyStack>()
      .Add<Save_LoadMoneyStack>()
      .Add<MoneyGenerationData>()
      .Add<ObjectDroper>()
      .Add<RandomizedDroper>();
}

}  // namespace game
