/*
 * Grows an object to its target scale with one kept tween. `Restart` builds the tween when none is
 * active and rewinds it otherwise, while `PlayForward` only continues a tween that `Restart` has
 * built.
 */
#include "game/economy/offers/ScaleAppearAnimation.h"

#include "engine/async/Tween.h"

namespace game {

void ScaleAppearAnimation::Build() {
  // The start scale is set before the tween is created, so the growth begins there.
  transform().SetLocalScale(startScale);
  tween_ = engine::Tween::ScaleTo(transform(), values.Scale, values.duration);
  tween_.Eased(values.ease).Unscaled().KeepWhenDone();
}

void ScaleAppearAnimation::Restart() {
  if (!tween_.IsActive()) {
    Build();
    return;
  }
  tween_.Restart();
}

void ScaleAppearAnimation::PlayForward() {
  if (!tween_.IsActive()) {
    // With no active tween, as before the first `Restart`, the object jumps straight to its final
    // scale.
    transform().SetLocalScale(values.Scale);
    return;
  }
  tween_.Play();
}

void ScaleAppearAnimation::Describe(engine::Schema<ScaleAppearAnimation>& animation) {
  animation.Base<engine::Component>()
      .Field("startScale", &ScaleAppearAnimation::startScale)
      .Field("values", &ScaleAppearAnimation::values)
      .Operation("Restart", &ScaleAppearAnimation::Restart)
      .Operation("PlayForward", &ScaleAppearAnimation::PlayForward);
}

}  // namespace game
