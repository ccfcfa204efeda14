/*
 * Forwards named parameter values to an animator, either at once or, while the component is
 * disabled, when it is next enabled. Each setter first offers itself to HoldBack as a lambda and
 * stops if the call was kept. Raising heldBackCalls from OnEnabled runs the kept lambdas, which
 * enter the same setter again and this time reach the animator. AnimatorIntSetter has no such
 * delay and writes its one parameter directly.
 */
#include "game/kit/animation/SetAnimationParameter.h"

#include "game/kit/animation/AnimatorParameters.h"
#include "game/kit/helpers/OneTimeSubscribeHandler.h"

namespace game {

template <typename F>
bool SetAnimationParameter::HoldBack(F call) {
  // False tells the setter to carry on; the call object is then dropped unused.
  if (enabled()) return false;
  OneTimeSubscribeHandler::OneTimeSubscribe(heldBackCalls, std::move(call),
                                            engine::Handle<engine::Thing>(this));
  return true;
}

void SetAnimationParameter::SetBool(std::string name, bool vale) {
  // The lambda copies the name and value because it can run long after this call has returned. The
  // target is not captured, so a kept call goes to whichever animator is the target when it
  // finally runs.
  if (HoldBack([this, name, vale] { SetBool(name, vale); })) return;
  if (engine::Animator* animator = target.Get())
    AnimatorParameters::TrySet(*animator, name, engine::ParameterType::Bool, 0, 0, vale);
}

void SetAnimationParameter::SetTrigger(std::string name) {
  if (HoldBack([this, name] { SetTrigger(name); })) return;
  if (engine::Animator* animator = target.Get())
    AnimatorParameters::TrySet(*animator, name, engine::ParameterType::Trigger);
}

void SetAnimationParameter::SetFloat(std::string name, float vale) {
  if (HoldBack([this, name, vale] { SetFloat(name, vale); })) return;
  if (engine::Animator* animator = target.Get())
    AnimatorParameters::TrySet(*animator, name, engine::ParameterType::Float, vale);
}

void SetAnimationParameter::SetInteger(std::string name, int vale) {
  if (HoldBack([this, name, vale] { SetInteger(name, vale); })) return;
  if (engine::Animator* animator = target.Get())
    AnimatorParameters::TrySet(*animator, name, engine::ParameterType::Int, 0, vale);
}

void SetAnimationParameter::Describe(engine::Schema<SetAnimationParameter>& setter) {
  setter.Base<engine::Component>()
      .Field("target", &SetAnimationParameter::target)
      .Operation("SetTarget", &SetAnimationParameter::SetTarget)
      .Operation("SetBoolTrue", &SetAnimationParameter::SetBoolTrue)
      .Operation("SetBoolFalse", &SetAnimationParameter::SetBoolFalse)
      .Operation("SetTrigger", &SetAnimationParameter::SetTrigger);
}

void AnimatorIntSetter::SetAnimatorIntParameter(int newValue) {
  // Unlike the setters above, this goes straight to SetInt, with no check of the parameter's name
  // or type and no regard to whether the component is enabled.
  if (engine::Animator* target = animator.Get()) target->SetInt(parameterName, newValue);
}

void AnimatorIntSetter::Describe(engine::Schema<AnimatorIntSetter>& setter) {
  setter.Base<engine::Component>()
      .Field("animator", &AnimatorIntSetter::animator)
      .Field("parameterName", &AnimatorIntSetter::parameterName)
      .Field("value", &AnimatorIntSetter::value)
      .Operation("SetAnimatorIntParameter", &AnimatorIntSetter::SetAnimatorIntParameter)
      .Operation("SetAnimatorIntParameter", &AnimatorIntSetter::SetAnimatorIntParameterToValue);
}

}  // namespace game
