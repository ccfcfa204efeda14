/*
 * Registers the fields of the tween records and draws the random ones. Derived records take in the
 * shared settings through Base and add their own. A draw passes from RandomRotation to its three
 * ranges, and each keeps its result in `value`, where EulerAngles reads it until the next draw.
 */
#include "game/kit/helpers/TweenValues.h"

#include "engine/core/Random.h"

namespace game {

void TweenValues::Describe(engine::Schema<TweenValues>& values) {
  values.Field("duration", &TweenValues::duration)
      .Field("ease", &TweenValues::ease)
      .Field("isSpeedBased", &TweenValues::isSpeedBased)
      .Field("From", &TweenValues::From);
}

void TweenJumpValues::Describe(engine::Schema<TweenJumpValues>& values) {
  values.Base<TweenValues>()
      .Field("jumpPower", &TweenJumpValues::jumpPower)
      .Field("numJumps", &TweenJumpValues::numJumps);
}

void TweenScaleValues::Describe(engine::Schema<TweenScaleValues>& values) {
  values.Base<TweenValues>().Field("Scale", &TweenScaleValues::Scale);
}

// Until the first draw `value` holds its default or loaded number, as it is a registered field
// like the limits.
void RandomValuesRange::Randomize(engine::Random& random) { value = random.Range(min, max); }

void RandomValuesRange::Describe(engine::Schema<RandomValuesRange>& range) {
  range.Field("min", &RandomValuesRange::min)
      .Field("max", &RandomValuesRange::max)
      .Field("value", &RandomValuesRange::value);
}

void RandomRotation::Randomize(engine::Random& random) {
  // The axes share one generator, so changing this order would give other angles from the same
  // generator state.
  x.Randomize(random);
  y.Randomize(random);
  z.Randomize(random);
}

void RandomRotation::Describe(engine::Schema<RandomRotation>& rotation) {
  rotation.Field("x", &RandomRotation::x).Field("y", &RandomRotation::y).Field("z", &RandomRotation::z);
}

void TweenRotateValues::Describe(engine::Schema<TweenRotateValues>& values) {
  // Both ends are registered side by side; `random` only picks which one rotation() returns.
  values.Base<TweenValues>()
      .Field("noRandomRotation", &TweenRotateValues::noRandomRotation)
      .Field("random", &TweenRotateValues::random)
      .Field("randomRotation", &TweenRotateValues::randomRotation);
}

}  // namespace game
