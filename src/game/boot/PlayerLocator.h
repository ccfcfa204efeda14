#pragma once

#include "engine/scene/World.h"
#include "game/framework/scene/IPlayerLocator.h"
#include "game/kit/movement/Player.h"

namespace game {

/// Tells the framework's exits where the kit's player is.
class PlayerLocator : public IPlayerLocator {
 public:
  explicit PlayerLocator(engine::World& world) : world_(world) {}
  engine::Transform* PlayerTransform() override { return Player::GetTransform(world_); }

 private:
  engine::World& world_;
};

}  // namespace game
