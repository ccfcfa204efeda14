/*
 * Looks up an animator's parameter by name and sets it only when it exists with the expected type.
 * The lookup works both while the animator has a running instance and before it has one, because
 * the controller can also come from the world's animation library.
 */
#include "game/kit/animation/AnimatorParameters.h"

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

namespace game {

const engine::AnimatorParameter* AnimatorParameters::Find(engine::Animator& animator, std::string_view name) {
  if (engine::AnimatorInstance* playing = animator.instance())
    return playing->Controller().FindParameter(name);
  // Without a running instance the controller must be found by its name, so an animator that names
  // none has no parameters.
  if (animator.controller.empty()) return nullptr;
  auto controller = animator.world().GetSystem<engine::AnimationLibrary>().Controller(animator.controller);
  // The library keeps the controller for the world's life, so the parameter outlives this call.
  return controller ? controller->FindParameter(name) : nullptr;
}

bool AnimatorParameters::TrySet(engine::Animator& animator, std::string_view name, engine::ParameterType type,
                                float value, int whole, bool flag) {
  const engine::AnimatorParameter* parameter = Find(animator, name);
  // The type must match exactly: asking for Float on an Int parameter returns false and leaves the
  // animator untouched. Past this check only the argument for that type is read, and a trigger
  // reads none.
  if (parameter == nullptr || parameter->type != type) return false;
  switch (type) {
    case engine::ParameterType::Float:
      animator.SetFloat(name, value);
      break;
    case engine::ParameterType::Int:
      animator.SetInt(name, whole);
      break;
    case engine::ParameterType::Bool:
      animator.SetBool(name, flag);
      break;
    case engine::ParameterType::Trigger:
      animator.SetTrigger(name);
      break;
  }
  return true;
}

}  // namespace game
