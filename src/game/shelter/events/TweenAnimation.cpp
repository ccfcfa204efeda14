/*
 * Plays one tween on its own object and can put that object back as it was. The scale, local
 * position and opacity captured at creation are the shared baseline: DORewind restores them, and
 * DORestart rewinds before it builds a new tween. Creation must therefore come before either call,
 * which is why autoplay waits for OnStart.
 */
#include "game/shelter/events/TweenAnimation.h"

#include "engine/async/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/ImageView.h"

namespace game {

void TweenAnimation::OnCreated() {
  startScale_ = transform().localScale();
  startPosition_ = transform().localPosition();
  startAlpha_ = CurrentAlpha();
}

void TweenAnimation::OnStart() {
  if (autoPlay) DORestart();
}

// An image wins over a model when the opacity is read, while SetAlpha writes to both if both are
// present. With neither, the baseline is 1 and writing has no effect.
float TweenAnimation::CurrentAlpha() const {
  if (auto* image = object().GetComponent<engine::ImageView>()) return image->colour.a;
  if (auto* model = object().GetComponent<engine::MeshRenderer>()) return model->tint.a;
  return 1;
}

void TweenAnimation::SetAlpha(float alpha) {
  if (auto* image = object().GetComponent<engine::ImageView>()) image->colour.a = alpha;
  if (auto* model = object().GetComponent<engine::MeshRenderer>()) model->tint.a = alpha;
}

void TweenAnimation::DORewind() {
  tween_.Kill();
  tween_ = {};
  transform().SetLocalScale(startScale_);
  transform().SetLocalPosition(startPosition_);
  SetAlpha(startAlpha_);
}

// Rewinding first kills the running tween, so two never drive the object at once, and repeated
// restarts do not build on a half-finished pose.
void TweenAnimation::DORestart() {
  DORewind();
  switch (animationType) {
    case TweenAnimationType::Scale:
      tween_ = engine::Tween::ScaleTo(transform(), endValue, duration);
      break;
    case TweenAnimationType::LocalMove:
      tween_ = engine::Tween::LocalMove(transform(), endValue, duration);
      break;
    case TweenAnimationType::Fade:
      tween_ = engine::Tween::Float(*this, startAlpha_, endAlpha, duration,
                                    [this](float alpha) { SetAlpha(alpha); });
      break;
  }
  tween_.Eased(ease).Loops(
      loops, loopType == TweenLoopType::Yoyo ? engine::LoopMode::Yoyo : engine::LoopMode::Restart);
}

void TweenAnimation::Describe(engine::Schema<TweenAnimation>& animation) {
  using Self = TweenAnimation;
  animation.Base<engine::Component>()
      .Field("animationType", &Self::animationType)
      .Field("endValue", &Self::endValue)
      .Field("endAlpha", &Self::endAlpha)
      .Field("duration", &Self::duration)
      .Field("ease", &Self::ease)
      .Field("loops", &Self::loops)
      .Field("loopType", &Self::loopType)
      .Field("autoPlay", &Self::autoPlay)
      .Operation("DORestart", &Self::DORestart)
      .Operation("DORewind", &Self::DORewind);
}

}  // namespace game
