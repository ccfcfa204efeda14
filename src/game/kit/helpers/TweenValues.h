#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "engine/async/Ease.h"
#include "engine/core/Maths.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/Schema.h"

namespace engine {
class Random;
}

/// Eases are authored by name ("OutQuad").
template <>
struct engine::FieldTraits<engine::Ease> {
  static const char* Name() { return "ease"; }
  static void Load(engine::Ease& field, const nlohmann::json& json, engine::LoadContext& context) {
    if (json.is_string()) {
      if (auto ease = engine::ParseEase(json.get<std::string>())) {
        field = *ease;
        return;
      }
    }
    context.Error("expected the name of an ease, found " + json.dump());
  }
};

namespace game {

/// The tween settings authored on components: how long, which curve, and whether to start from
/// the given value. Tween records are plain values embedded in components; the helpers in
/// TweenOverloads apply them. `isSpeedBased` is carried along but nothing applies it.
struct TweenValues {
  float duration = 0.5f;
  engine::Ease ease = engine::Ease::Linear;
  bool isSpeedBased = false;
  /// Read only by the transform form of TweenOverloads::DOScale.
  bool From = false;

  static void Describe(engine::Schema<TweenValues>& values);
};

/// Settings of a jump: the height of each arc and how many arcs.
struct TweenJumpValues : TweenValues {
  float jumpPower = 0.2f;
  int numJumps = 1;

  static void Describe(engine::Schema<TweenJumpValues>& values);
};

/// Settings of a scale tween: the scale to reach (or, with `From`, to start from).
struct TweenScaleValues : TweenValues {
  engine::Vec3 Scale{1, 1, 1};

  TweenScaleValues() = default;
  explicit TweenScaleValues(engine::Vec3 scale, float seconds = 0.5f,
                            engine::Ease curve = engine::Ease::Linear)
      : Scale(scale) {
    duration = seconds;
    ease = curve;
  }
  static void Describe(engine::Schema<TweenScaleValues>& values);
};

/// A number drawn uniformly from [min, max]; `value` is the last draw.
struct RandomValuesRange {
  float min = 0;
  float max = 100;
  float value = 0;

  void Randomize(engine::Random& random);
  static void Describe(engine::Schema<RandomValuesRange>& range);
};

/// Euler degrees drawn per axis.
struct RandomRotation {
  RandomValuesRange x;
  RandomValuesRange y;
  RandomValuesRange z;

  void Randomize(engine::Random& random);
  engine::Vec3 EulerAngles() const { return {x.value, y.value, z.value}; }
  engine::Quat Angles() const { return engine::QuatFromEuler(EulerAngles()); }
  static void Describe(engine::Schema<RandomRotation>& rotation);
};

/// Settings of a rotation: a fixed end in Euler degrees, or one drawn afresh for each tween.
struct TweenRotateValues : TweenValues {
  engine::Vec3 noRandomRotation{0, 0, 0};
  bool random = false;
  RandomRotation randomRotation;

  void randomize(engine::Random& generator) { randomRotation.Randomize(generator); }
  engine::Vec3 rotation() const { return random ? randomRotation.EulerAngles() : noRandomRotation; }
  static void Describe(engine::Schema<TweenRotateValues>& values);
};

}  // namespace game
