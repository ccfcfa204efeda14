#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Signal.h"

namespace game {

/// Sets parameters of an animator by name, only those it has. While this component is
/// disabled the calls are kept and run, in order and once each, when it is enabled again.
class SetAnimationParameter : public engine::Component {
 public:
  engine::Handle<engine::Animator> target;
  engine::Signal<> heldBackCalls;

  void OnEnabled() override { heldBackCalls.Raise(); }

  void SetTarget(engine::Animator* newTarget) { target = engine::Handle<engine::Animator>(newTarget); }
  void SetBool(std::string name, bool vale);
  void SetBoolTrue(std::string name) { SetBool(std::move(name), true); }
  void SetBoolFalse(std::string name) { SetBool(std::move(name), false); }
  void SetTrigger(std::string name);
  void SetFloat(std::string name, float vale);
  void SetInteger(std::string name, int vale);

  static void Describe(engine::Schema<SetAnimationParameter>& setter);

 private:
  /// True when the call was kept for later.
  template <typename F>
  bool HoldBack(F call);
};

/// Sets one integer parameter of an animator, to the authored value or a given one.
class AnimatorIntSetter : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  std::string parameterName;
  int value = 0;

  void SetAnimatorIntParameter(int newValue);
  void SetAnimatorIntParameterToValue() { SetAnimatorIntParameter(value); }

  static void Describe(engine::Schema<AnimatorIntSetter>& setter);
};

}  // namespace game
