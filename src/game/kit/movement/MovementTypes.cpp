/*
 * Adds the movement configuration, input, controller, animation, player and speed-saving types to
 * the type registry in one call.
 */
#include "game/kit/movement/MovementTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/kit/movement/CharacterMoveAnimation.h"
#include "game/kit/movement/MovementConfig.h"
#include "game/kit/movement/Player.h"
#include "game/kit/movement/Save_Load_MovementSpeed.h"
#include "game/kit/movement/TopDownCharacterMovementControllerRb.h"

namespace game {

void RegisterMovementTypes(engine::TypeRegistry& types) {
  types.Add<MovementConfig>().Add<MoveInput>().Add<NamedAxisInput>();
  // Bases come before what derives from them: TopDownCharacterMovementControllerRb extends
  // TopDownCharacterMovementController, which extends MovementController.
  types.Add<MovementController>()
      .Add<TopDownCharacterMovementController>()
      .Add<TopDownCharacterMovementControllerRb>();
  types.Add<CharacterMoveAnimation>().Add<BotMoveAnimation>().Add<Player>().Add<Save_Load_MovementSpeed>();
}

}  // namespace game
