#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

class StackManager;

/// Lets a stackable object know the stack that holds it and fly from there into the player:
/// it rises above the player, tumbling, then drops into them and shrinks, following the
/// player as it goes. `OnCollectStart` comes at the top of the rise and `OnCollectEnd` when
/// the flight is over; here both do nothing.
class ObjectToStack : public engine::Component {
 public:
  TweenJumpValues RemoveJump;
  TweenScaleValues RemoveScale;
  /// The stack that stacked the object; set by the stack, never cleared.
  engine::Handle<StackManager> stackManager;
  engine::Handle<engine::Transform> player;

  virtual void OnCollectEnd() {}
  virtual void OnCollectStart() {}

  bool OnStack() const { return !stackManager.IsEmpty(); }
  void SetStack(StackManager* stack);
  /// Leaves its stack and flies into the player with its own flight.
  void JumpIntoPlayer();
  /// The same with another jump and scale; the missing ones are its own.
  void FlyIntoPlayer(std::optional<TweenJumpValues> jumpValues, std::optional<TweenScaleValues> scaleValues);
  void ObjectOffAnimation(std::optional<TweenJumpValues> jumpValues,
                          std::optional<TweenScaleValues> scaleValues);
  bool flightBegun() const { return flightBegun_; }

  void OnCreated() override;

  static void Describe(engine::Schema<ObjectToStack>& stackable);

 protected:
  /// Whether a flight may start while one is under way.
  virtual bool FliesAgain() const { return true; }

 private:
  void LeaveStack();
  bool flightBegun_ = false;
};

}  // namespace game
