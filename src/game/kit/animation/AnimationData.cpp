/*
 * Applies one authored assignment to an animator: it checks that the animator and the named
 * parameter exist, logging an error if not, and then sets the value that belongs to the authored
 * kind.
 */
#include "game/kit/animation/AnimationData.h"

#include "engine/animation/Animator.h"
#include "game/kit/activators/KitLog.h"
#include "game/kit/animation/AnimatorParameters.h"

namespace game {

void AnimationData::Set(engine::Animator* animator) const {
  if (animator == nullptr) {
    Print::Error("Null Animator");
    return;
  }
  // This lookup goes by name alone and serves only to report a missing parameter; the kind is
  // passed on to `TrySet` below.
  const engine::AnimatorParameter* parameter = AnimatorParameters::Find(*animator, Name);
  if (parameter == nullptr) {
    Print::Error(animator->name() + " dont have parameter " + Name);
    return;
  }
  switch (parameterType) {
    case ParameterType::Float:
      AnimatorParameters::TrySet(*animator, Name, engine::ParameterType::Float, FloatState);
      break;
    case ParameterType::Int:
      // The values are positional: float, int, then bool. The zeros fill the earlier places so
      // that the wanted state lands in its own.
      AnimatorParameters::TrySet(*animator, Name, engine::ParameterType::Int, 0, IntState);
      break;
    case ParameterType::Bool:
      AnimatorParameters::TrySet(*animator, Name, engine::ParameterType::Bool, 0, 0, BoolState);
      break;
    case ParameterType::Trigger:
      // A trigger carries no value, so none of the state fields is used.
      AnimatorParameters::TrySet(*animator, Name, engine::ParameterType::Trigger);
      break;
  }
}

void AnimationData::Describe(engine::Schema<AnimationData>& data) {
  data.Field("parameterType", &AnimationData::parameterType)
      .Field("Name", &AnimationData::Name)
      .Field("FloatState", &AnimationData::FloatState)
      .Field("IntState", &AnimationData::IntState)
      .Field("BoolState", &AnimationData::BoolState);
}

}  // namespace game
