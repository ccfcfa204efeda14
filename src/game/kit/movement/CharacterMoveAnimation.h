#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

class TopDownCharacterMovementController;

/// Tells the player's animator how fast it walks ("Spead"): the configured base speed over 9
/// while there is any input, 0 at rest. Boosts do not enter, so the walk blends the same.
class CharacterMoveAnimation : public engine::Component {
 public:
  engine::Handle<engine::Animator> AnimationBody;

  void OnCreated() override;
  void PhysicsStep(float dt);

  static void Describe(engine::Schema<CharacterMoveAnimation>& animation);

 private:
  engine::Handle<TopDownCharacterMovementController> _characterMovementController;
};

/// Tells a bot's animator the length of its agent's wanted velocity, and whether it staggers.
class BotMoveAnimation : public engine::Component {
 public:
  std::string FloatName = "Speed";
  engine::Handle<engine::Animator> AnimationBody;
  bool DrunkWalk = false;

  void OnCreated() override;
  void PhysicsStep(float dt);

  static void Describe(engine::Schema<BotMoveAnimation>& animation);

 private:
  engine::Handle<engine::NavAgent> agent;
};

}  // namespace game
