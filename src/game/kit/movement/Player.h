#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Where the rest of the game finds the player: the object and transform of the last one made.
struct PlayerStatics {
  engine::Handle<engine::Transform> myTransform;
  engine::Handle<engine::Object> myGameObject;
};

/// Marks the player's object. The last one created takes the world's player fields; they read
/// as none once it is gone and until the next shelter's player is made.
class Player : public engine::Component {
 public:
  static engine::Transform* GetTransform(engine::World& world);
  static engine::Object* GetGameObject(engine::World& world);

  void OnCreated() override;

  static void Describe(engine::Schema<Player>& player) { player.Base<engine::Component>(); }
};

}  // namespace game
