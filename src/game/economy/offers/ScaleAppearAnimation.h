#pragma once

#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

/// An authored appear animation: the object grows from `startScale` to `values.Scale`. The
/// tween is kept, so `Restart` plays it again from the start and `PlayForward` lets it run on
/// to its end from wherever it stands. It runs on real time, so a panel still appears while
/// the game is paused.
class ScaleAppearAnimation : public engine::Component {
 public:
  engine::Vec3 startScale{0.6f, 0.6f, 0.6f};
  TweenScaleValues values{engine::Vec3{1, 1, 1}, 0.3f, engine::Ease::OutBack};

  void Restart();
  void PlayForward();

  void OnDestroyed() override { tween_.Kill(); }
  static void Describe(engine::Schema<ScaleAppearAnimation>& animation);

 private:
  void Build();
  engine::TweenHandle tween_;
};

}  // namespace game
