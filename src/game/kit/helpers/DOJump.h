#pragma once

#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

/// An authored jump of a target to a point and back, played from event lists: a coin that
/// hops onto a pad, a box that springs out of a truck. With `Local` the points are in the
/// target's parent space, so the jump follows a moved parent; with `Relative` they are offsets
/// from where the target stands. The tween stays after it ends so it can be played again.
class DOJump : public engine::Component {
 public:
  engine::Handle<engine::Transform> Target;
  bool Relative = false;
  engine::Vec3 TO{0, 0, 0};
  TweenJumpValues jumpValues;
  /// -1 loops without end.
  int Loops = 1;
  bool Local = false;
  engine::EventList<> OnStart;
  engine::EventList<> OnPlay;
  engine::EventList<> OnUpdate;
  engine::EventList<> OnComplete;
  engine::EventList<> OnRewind;

  /// Jumps from where the target stands to `TO`.
  void PlayForward();
  /// Jumps from where the target stands back to `TO` (or to that far behind, when relative),
  /// playing the forward jump in reverse.
  void PlayBackwards();
  engine::TweenHandle tween() const { return tween_; }

  void OnCreated() override;
  void OnDestroyed() override { tween_.Kill(); }
  static void Describe(engine::Schema<DOJump>& jump);

 private:
  engine::Vec3 Position(const engine::Transform& target) const;
  void Place(engine::Transform& target, engine::Vec3 position) const;
  /// A kept jump of the target to `end`, with the loops and the five event lists.
  engine::TweenHandle Build(engine::Transform& target, engine::Vec3 end);

  engine::TweenHandle tween_;
};

}  // namespace game
