#include "game/boot/GameTypes.h"

#include "engine/scene/World.h"

namespace game {

void RegisterGameTypes(engine::World& world) { world.types.Add<engine::Component>().Add<engine::Object>(); }

}  // namespace game
