/*
 * Flies a stacked object into the player. A request passes the repeat check, takes the object out
 * of its stack and builds one tween sequence that rises, calls OnCollectStart, drops and shrinks,
 * then calls OnCollectEnd. Derived classes hang their effects on those two calls.
 */
#include "game/economy/money_stacks/ObjectToStack.h"

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/economy/money_stacks/RandomOrientation.h"
#include "game/economy/stacks/StackManager.h"
#include "game/kit/helpers/TweenOverloads.h"
#include "game/kit/movement/Player.h"

namespace game {

void ObjectToStack::OnCreated() { player = Player::GetTransform(world()); }

void ObjectToStack::SetStack(StackManager* stack) { stackManager = stack; }

void ObjectToStack::LeaveStack() {
  if (StackManager* stack = stackManager.Get()) stack->Remove(&object());
}

void ObjectToStack::JumpIntoPlayer() { FlyIntoPlayer(std::nullopt, std::nullopt); }

void ObjectToStack::FlyIntoPlayer(std::optional<TweenJumpValues> jumpValues,
                                  std::optional<TweenScaleValues> scaleValues) {
  // Tested before leaving the stack, so a refused repeat leaves the stack alone.
  // ObjectOffAnimation tests again because it can be called directly.
  if (flightBegun_ && !FliesAgain()) return;
  LeaveStack();
  ObjectOffAnimation(std::move(jumpValues), std::move(scaleValues));
}

void ObjectToStack::ObjectOffAnimation(std::optional<TweenJumpValues> jumpValues,
                                       std::optional<TweenScaleValues> scaleValues) {
  if (flightBegun_ && !FliesAgain()) return;
  // Nothing here resets the flag, so a type whose FliesAgain is false flies once in its life, not
  // once at a time.
  flightBegun_ = true;
  const TweenJumpValues jump = jumpValues.value_or(RemoveJump);
  const TweenScaleValues scale = scaleValues.value_or(RemoveScale);
  // Whatever moved it before (its jump into a cell) gives way to the flight.
  engine::Tween::Kill(transform());
  // The player may not have existed when this object was created, so it is looked up again.
  if (!player) player = Player::GetTransform(world());
  // The moves below are local, so under the player a target of zero is the player's own position,
  // wherever they walk meanwhile.
  if (engine::Transform* target = player.Get()) transform().SetParent(target, true);

  engine::Random& random = world().random;
  float half = RemoveJump.duration / 2;
  float riseSeconds = jump.duration / 2;
  engine::Vec3 top(random.Range(-1.0f, 1.0f), jump.jumpPower, 0);
  // The callbacks run later, when the object may be gone, so they check a handle instead of
  // capturing this.
  engine::Handle<ObjectToStack> self(this);
  // With its own jump of 1 second the rise takes 0.5, OnCollectStart comes at 0.5 and the drop
  // lands at 1.0.
  engine::Sequence flight = engine::Tween::NewSequence(object());
  flight.Append(engine::Tween::LocalMove(transform(), top, riseSeconds).Eased(RemoveJump.ease))
      .Join(
          engine::Tween::RotateTo(transform(), RandomOrientationAngles(random), half).Eased(RemoveJump.ease))
      .InsertCallback(riseSeconds,
                      [self] {
                        if (ObjectToStack* live = self.Get()) live->OnCollectStart();
                      })
      .Append(engine::Tween::LocalMove(transform(), engine::Vec3(0), half).Eased(RemoveJump.ease))
      .Join(
          engine::Tween::RotateTo(transform(), RandomOrientationAngles(random), half).Eased(RemoveJump.ease))
      .Join(TweenOverloads::DOScale(transform(), scale));
  flight.OnComplete([self] {
    if (ObjectToStack* live = self.Get()) live->OnCollectEnd();
  });
}

void ObjectToStack::Describe(engine::Schema<ObjectToStack>& stackable) {
  stackable.Base<engine::Component>()
      .Field("RemoveJump", &ObjectToStack::RemoveJump)
      .Field("RemoveScale", &ObjectToStack::RemoveScale)
      .Operation("JumpIntoPlayer", &ObjectToStack::JumpIntoPlayer)
      .Operation("OnStack", &ObjectToStack::OnStack);
}

}  // namespace game
