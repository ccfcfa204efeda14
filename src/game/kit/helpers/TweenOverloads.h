#pragma once

#include "engine/async/TweenHandle.h"
#include "engine/core/Maths.h"
#include "game/kit/helpers/TweenValues.h"

namespace engine {
class Label;
class Random;
class Transform;
}  // namespace engine

namespace game {

/// Starts the engine's tweens from authored tween records. Each returns the tween, so callers
/// can add settings, await it or kill it.
class TweenOverloads {
 public:
  /// To `values.Scale` in local scale; with `From`, from `values.Scale` (applied at once) to the
  /// scale the object has in the world now, which matches its local scale only under parents
  /// of unit scale.
  static engine::TweenHandle DOScale(engine::Transform& target, const TweenScaleValues& values);
  /// A label grows or shrinks uniformly to the y of `values.Scale`.
  static engine::TweenHandle DOScale(engine::Label& label, const TweenScaleValues& values);
  /// Turns the shorter way to Euler degrees `EndValue`.
  static engine::TweenHandle DORotate(engine::Transform& target, engine::Vec3 EndValue,
                                      const TweenValues& values);
  /// Draws the record's random end afresh, then turns to `values.rotation()`.
  static engine::TweenHandle DORotate(engine::Transform& target, TweenRotateValues& values,
                                      engine::Random& random);
  /// Jumps to a world position.
  static engine::TweenHandle DOJump(engine::Transform& target, engine::Vec3 endValue,
                                    const TweenJumpValues& values);
  /// Jumps to a position in the parent's space.
  static engine::TweenHandle DOLocalJump(engine::Transform& target, engine::Vec3 endValue,
                                         const TweenJumpValues& values);
};

}  // namespace game
