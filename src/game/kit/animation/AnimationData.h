#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/reflect/Schema.h"

namespace engine {
class Animator;
}

namespace game {

/// The kind of animator parameter an assignment sets.
enum class ParameterType { Float, Int, Bool, Trigger };
constexpr auto EnumNames(ParameterType) {
  return std::array<std::string_view, 4>{"Float", "Int", "Bool", "Trigger"};
}

/// One authored animator-parameter assignment (zones, stations, incidents): applied only
/// when the animator has a parameter of that name and kind.
struct AnimationData {
  ParameterType parameterType = ParameterType::Float;
  std::string Name;
  float FloatState = 0;
  int IntState = 0;
  bool BoolState = false;

  bool isFloat() const { return parameterType == ParameterType::Float; }
  bool isInt() const { return parameterType == ParameterType::Int; }
  bool isBool() const { return parameterType == ParameterType::Bool; }

  void Set(engine::Animator* animator) const;

  static void Describe(engine::Schema<AnimationData>& data);
};

}  // namespace game
