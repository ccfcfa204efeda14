#pragma once

#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace engine {
class Animator;
}

namespace game {

/// Asks an animator about its parameters before it has played a frame: the controller it
/// names is looked up in the world's shared library.
class AnimatorParameters {
 public:
  /// The first parameter of that exact name, or nullptr.
  static const engine::AnimatorParameter* Find(engine::Animator& animator, std::string_view name);
  /// Sets the parameter when the animator has it with that kind (a trigger fires); otherwise
  /// does nothing and says nothing.
  static bool TrySet(engine::Animator& animator, std::string_view name, engine::ParameterType type,
                     float value = 0, int whole = 0, bool flag = false);
};

}  // namespace game
