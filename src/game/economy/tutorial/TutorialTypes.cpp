/*
 * Registers the three tutorial component types in one chain, and a new tutorial component has to
 * be added to it.
 */
#include "game/economy/tutorial/TutorialTypes.h"

#include "engine/reflect/Schema.h"
#include "game/economy/tutorial/CelebrityTutorialHintActivator.h"
#include "game/economy/tutorial/HintHandController.h"
#include "game/economy/tutorial/TutorialManager.h"

namespace game {

void RegisterTutorialTypes(engine::TypeRegistry& types) {
  types.Add<TutorialManager>().Add<HintHandController>().Add<CelebrityTutorialHintActivator>();
}

}  // namespace game
