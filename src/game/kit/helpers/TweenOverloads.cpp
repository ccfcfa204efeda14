/*
 * Turns tween records into running engine tweens: each overload hands the record's duration and
 * ease to engine::Tween and returns the handle it gets. The drawn form of DORotate stores a new
 * random end in the record, then goes through the fixed form.
 */
#include "game/kit/helpers/TweenOverloads.h"

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"

namespace game {

engine::TweenHandle TweenOverloads::DOScale(engine::Transform& target, const TweenScaleValues& values) {
  if (!values.From) return engine::Tween::ScaleTo(target, values.Scale, values.duration).Eased(values.ease);
  // The end must be read before the scale is overwritten, or the tween would end where it starts.
  // Under unit parents, an object at scale 1 with `Scale` 0 jumps to 0 and grows back to 1.
  engine::Vec3 end = target.lossyScale();
  target.SetLocalScale(values.Scale);
  return engine::Tween::ScaleTo(target, end, values.duration).Eased(values.ease);
}

engine::TweenHandle TweenOverloads::DOScale(engine::Label& label, const TweenScaleValues& values) {
  // Only y counts, and `From` is not read: a `Scale` of (2, 3, 1) ends at 3.
  return engine::Tween::ScaleTo(label.transform(), values.Scale.y, values.duration).Eased(values.ease);
}

engine::TweenHandle TweenOverloads::DORotate(engine::Transform& target, engine::Vec3 EndValue,
                                             const TweenValues& values) {
  return engine::Tween::RotateTo(target, EndValue, values.duration).Eased(values.ease);
}

engine::TweenHandle TweenOverloads::DORotate(engine::Transform& target, TweenRotateValues& values,
                                             engine::Random& random) {
  // The draw must come first because rotation() reads what it stores; this is why `values` is not
  // const. It is made even when `random` is off, though rotation() then returns the fixed end.
  values.randomize(random);
  return DORotate(target, values.rotation(), values);
}

engine::TweenHandle TweenOverloads::DOJump(engine::Transform& target, engine::Vec3 endValue,
                                           const TweenJumpValues& values) {
  return engine::Tween::Jump(target, endValue, values.jumpPower, values.numJumps, values.duration)
      .Eased(values.ease);
}

engine::TweenHandle TweenOverloads::DOLocalJump(engine::Transform& target, engine::Vec3 endValue,
                                                const TweenJumpValues& values) {
  return engine::Tween::LocalJump(target, endValue, values.jumpPower, values.numJumps, values.duration)
      .Eased(values.ease);
}

}  // namespace game
