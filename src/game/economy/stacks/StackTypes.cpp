/*
 * Registers the stack components in one chain on the type registry, so that content can refer to
 * them; it must run before such content is loaded.
 */
#include "game/economy/stacks/StackTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/economy/stacks/SpawnAndStack_Saver.h"
#include "game/economy/stacks/StackEvents.h"
#include "game/economy/stacks/StackManager.h"
#include "game/economy/stacks/StackSlider.h"

namespace game {

void RegisterStackTypes(engine::TypeRegistry& types) {
  types.Add<StackManager>()
      .Add<SpawnAndStack>()
      .Add<SpawnAndStack_Saver>()
      .Add<StackSlider>()
      .Add<StackEvents>();
}

}  // namespace game
