#pragma once

#include <functional>

#include "engine/async/Sequence.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Maths.h"

namespace engine {

class Thing;
class Transform;

/// The ready-made tweens: each is bound to the thing it moves and is made in that thing's
/// world. Durations are seconds of game time unless the tween is made unscaled. Rotations
/// are Euler angles in degrees.
class Tween {
 public:
  static TweenHandle Move(Transform& transform, Vec3 to, float seconds);
  static TweenHandle MoveX(Transform& transform, float to, float seconds);
  static TweenHandle MoveY(Transform& transform, float to, float seconds);
  static TweenHandle MoveZ(Transform& transform, float to, float seconds);
  static TweenHandle LocalMove(Transform& transform, Vec3 to, float seconds);
  static TweenHandle LocalMoveX(Transform& transform, float to, float seconds);
  static TweenHandle LocalMoveY(Transform& transform, float to, float seconds);
  static TweenHandle LocalMoveZ(Transform& transform, float to, float seconds);

  /// Turns to a rotation the shorter way round.
  static TweenHandle RotateTo(Transform& transform, Vec3 degrees, float seconds);
  static TweenHandle RotateTo(Transform& transform, Quat rotation, float seconds);
  static TweenHandle LocalRotateTo(Transform& transform, Vec3 degrees, float seconds);
  /// Turns by an amount, whole turns included, on top of whatever else turns the transform.
  static TweenHandle RotateBy(Transform& transform, Vec3 degrees, float seconds);
  static TweenHandle LocalRotateBy(Transform& transform, Vec3 degrees, float seconds);
  /// Turns to face a point in the world.
  static TweenHandle LookAt(Transform& transform, Vec3 point, float seconds, Vec3 up = kUp);

  static TweenHandle ScaleTo(Transform& transform, Vec3 to, float seconds);
  static TweenHandle ScaleTo(Transform& transform, float to, float seconds);
  static TweenHandle ScaleX(Transform& transform, float to, float seconds);
  static TweenHandle ScaleY(Transform& transform, float to, float seconds);
  static TweenHandle ScaleZ(Transform& transform, float to, float seconds);

  /// Moves to `to` in `jumps` arcs of `height` over the straight way there.
  static TweenHandle Jump(Transform& transform, Vec3 to, float height, int jumps, float seconds);
  static TweenHandle LocalJump(Transform& transform, Vec3 to, float height, int jumps, float seconds);
  /// Hops in place on the local height only, landing where it started.
  static TweenHandle Hop(Transform& transform, float height, int hops, float seconds);
  /// Shakes out by `punch` and settles back: `vibrato` swings, each swing back `elasticity`
  /// (0 to 1) as far as the one out.
  static TweenHandle PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato = 6,
                                float elasticity = 1);
  static TweenHandle PunchPosition(Transform& transform, Vec3 punch, float seconds, int vibrato = 6,
                                   float elasticity = 1);

  /// Any number through a getter and a setter: a slider, a fill, an alpha, a volume.
  static TweenHandle Float(Thing& target, std::function<float()> get, std::function<void(float)> set,
                           float to, float seconds);
  static TweenHandle Float(Thing& target, float from, float to, float seconds,
                           std::function<void(float)> set);
  /// A whole number counting up or down, as a coin total does.
  static TweenHandle Count(Thing& target, std::function<int()> get, std::function<void(int)> set, int to,
                           float seconds);
  static TweenHandle Colour(Thing& target, std::function<Color()> get, std::function<void(Color)> set,
                            Color to, float seconds);

  /// An empty sequence owned by `owner`.
  static Sequence NewSequence(Thing& owner);
  static size_t Kill(Thing& target, bool complete = false);
  static size_t Complete(Thing& target);
  static size_t CountOf(Thing& target);
};

}  // namespace engine
