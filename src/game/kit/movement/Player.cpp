/*
 * Publishes the player's object and transform in the world's statics on creation, and reads them
 * back through handles.
 */
#include "game/kit/movement/Player.h"

#include "engine/scene/World.h"

namespace game {

engine::Transform* Player::GetTransform(engine::World& world) {
  return world.Statics<PlayerStatics>().myTransform.Get();
}

engine::Object* Player::GetGameObject(engine::World& world) {
  return world.Statics<PlayerStatics>().myGameObject.Get();
}

void Player::OnCreated() {
  auto& statics = world().Statics<PlayerStatics>();
  // A second Player in the same world overwrites both handles together.
  statics.myTransform = &transform();
  statics.myGameObject = &object();
}

}  // namespace game
