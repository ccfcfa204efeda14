/*
 * Feeds animator parameters on each physics step, the player's from its movement controller and a
 * bot's from its navigation agent. Both components look up their source on their own object when
 * created, and skip the step while the source or the animator is missing.
 */
#include "game/kit/movement/CharacterMoveAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/kit/movement/TopDownCharacterMovementController.h"

namespace game {

namespace {
/// The base speed at which the walk clip plays at its authored pace.
constexpr float kAnimationSpeedScale = 9;
}  // namespace

void CharacterMoveAnimation::OnCreated() {
  _characterMovementController = object().GetComponent<TopDownCharacterMovementController>();
}

void CharacterMoveAnimation::PhysicsStep(float) {
  auto* controller = _characterMovementController.Get();
  auto* animator = AnimationBody.Get();
  if (controller == nullptr || animator == nullptr) return;
  // Input only switches the walk on or off; how far the stick is pushed does not change the
  // animation. The small threshold counts tiny vectors as rest.
  bool walking = glm::length(controller->MoveVector()) > 0.00001f;
  // A speed of 9 gives 1 and 4.5 gives 0.5. The animator's parameter must be spelled exactly as
  // here.
  animator->SetFloat("Spead", walking ? controller->Speed() / kAnimationSpeedScale : 0.0f);
}

void CharacterMoveAnimation::Describe(engine::Schema<CharacterMoveAnimation>& animation) {
  animation.Base<engine::Component>().Field("AnimationBody", &CharacterMoveAnimation::AnimationBody);
}

void BotMoveAnimation::OnCreated() {
  // Written only at creation, so a later change of DrunkWalk does not reach the animator from
  // here.
  if (auto* animator = AnimationBody.Get()) animator->SetBool("Drunk", DrunkWalk);
  agent = object().GetComponent<engine::NavAgent>();
}

void BotMoveAnimation::PhysicsStep(float) {
  auto* walker = agent.Get();
  auto* animator = AnimationBody.Get();
  // The wanted speed goes in unscaled, unlike the player's: a velocity of length 3 writes 3.
  if (walker != nullptr && animator != nullptr)
    animator->SetFloat(FloatName, glm::length(walker->desiredVelocity()));
}

void BotMoveAnimation::Describe(engine::Schema<BotMoveAnimation>& animation) {
  animation.Base<engine::Component>()
      .Field("FloatName", &BotMoveAnimation::FloatName)
      .Field("AnimationBody", &BotMoveAnimation::AnimationBody)
      .Field("DrunkWalk", &BotMoveAnimation::DrunkWalk);
}

}  // namespace game
