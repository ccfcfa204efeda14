#pragma once

#include <array>
#include <string_view>

#include "engine/async/Ease.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

enum class TweenAnimationType { Scale = 0, LocalMove = 1, Fade = 2 };
enum class TweenLoopType { Restart = 0, Yoyo = 1 };
constexpr auto EnumNames(TweenLoopType) { return std::array<std::string_view, 2>{"Restart", "Yoyo"}; }
constexpr auto EnumNames(TweenAnimationType) {
  return std::array<std::string_view, 3>{"Scale", "LocalMove", "Fade"};
}

/// A small authored animation of its own object: a scale, a local move, or a fade of its
/// interface image or model, looped as told. Restarting plays it again from its first frame;
/// rewinding puts the object back as it was and stops.
class TweenAnimation : public engine::Component {
 public:
  TweenAnimationType animationType = TweenAnimationType::Scale;
  /// The scale or local position at the end.
  engine::Vec3 endValue{1, 1, 1};
  /// The opacity at the end of a fade.
  float endAlpha = 0;
  float duration = 0.5f;
  engine::Ease ease = engine::Ease::InOutSine;
  /// How many times it plays; -1 for ever.
  int loops = 1;
  TweenLoopType loopType = TweenLoopType::Yoyo;
  bool autoPlay = false;

  void DORestart();
  void DORewind();

  void OnCreated() override;
  void OnStart() override;

  static void Describe(engine::Schema<TweenAnimation>& animation);

 private:
  float CurrentAlpha() const;
  void SetAlpha(float alpha);

  engine::TweenHandle tween_;
  engine::Vec3 startScale_{1};
  engine::Vec3 startPosition_{0};
  float startAlpha_ = 1;
};

}  // namespace game
