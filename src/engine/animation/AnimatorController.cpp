/*
 * Finds states and parameters by name and checks that a controller's names and settings agree with
 * each other. `Validate` builds on the look-ups and is meant for a fully assembled controller,
 * since states, parameters and transitions refer to one another by text. The look-ups are linear
 * and return the first match, so names need to be unique within their list.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Pairs modes with parameter types: the four comparisons need a number, true and false need a
// bool, and trigger needs a trigger. "greater" on a bool is therefore refused. The final return
// covers a value outside the enum.
bool ModeFits(ConditionMode mode, ParameterType type) {
  switch (mode) {
    case ConditionMode::Greater:
    case ConditionMode::Less:
      return type == ParameterType::Float || type == ParameterType::Int;
    case ConditionMode::Equals:
    case ConditionMode::NotEquals:
      return type == ParameterType::Int || type == ParameterType::Float;
    case ConditionMode::True:
    case ConditionMode::False:
      return type == ParameterType::Bool;
    case ConditionMode::Trigger:
      return type == ParameterType::Trigger;
  }
  return false;
}

}  // namespace

// The pointer leads into `states`, so adding or removing states can leave it dangling. It is null
// when the name is unknown.
const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
  const int index = StateIndex(stateName);
  return index < 0 ? nullptr : &states[index];
}

int AnimatorLayer::StateIndex(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

// As with states, the pointer is good only while `parameters` is left unchanged.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
  const int index = ParameterIndex(parameterName);
  return index < 0 ? nullptr : &parameters[index];
}

int AnimatorController::ParameterIndex(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  }
  return -1;
}

// Carries on after a problem so that one run logs all it can find; `ok` drops to false at the
// first and is never set back. Nothing in the controller is changed.
bool AnimatorController::Validate(std::string_view source) const {
  bool ok = true;
  auto fail = [&](const std::string& where, const std::string& what) {
    Log::Error("[AnimatorController] {}: {}: {}: {}", source, name, where, what);
    ok = false;
  };
  // A missing parameter and one of the wrong type give the same message. Int parameters are
  // refused as well, though conditions may compare them.
  auto floatParameter = [&](const std::string& where, const std::string& parameterName) {
    const AnimatorParameter* parameter = FindParameter(parameterName);
    if (parameter == nullptr || parameter->type != ParameterType::Float) {
      fail(where, "'" + parameterName + "' is not a float parameter");
    }
  };
  if (layers.empty()) fail("layers", "a controller needs at least one layer");
  for (const AnimatorLayer& layer : layers) {
    const std::string at = "layer " + layer.name;
    if (layer.StateIndex(layer.defaultState) < 0)
      fail(at, "unknown default state '" + layer.defaultState + "'");
    for (const AnimatorState& state : layer.states) {
      const std::string stateAt = at + " state " + state.name;
      if (!state.blend.empty()) {
        floatParameter(stateAt, state.blendParameter);
        for (size_t i = 0; i < state.blend.size(); ++i) {
          if (state.blend[i].clip == nullptr) fail(stateAt, "blend motion without a clip");
          // Equal neighbours are allowed: 0, 1, 1, 3 passes, while 0, 2, 1 fails at the last
          // motion.
          if (i > 0 && state.blend[i].threshold < state.blend[i - 1].threshold) {
            fail(stateAt, "blend thresholds must not decrease");
          }
        }
      }
      if (!state.speedParameter.empty()) floatParameter(stateAt, state.speedParameter);
    }
    for (const AnimatorTransition& transition : layer.transitions) {
      const std::string from = transition.from.empty() ? std::string("any state") : transition.from;
      const std::string transitionAt = at + " transition " + from + " -> " + transition.to;
      // An empty source means any state and has nothing to look up. The target is always needed.
      if (!transition.from.empty() && layer.StateIndex(transition.from) < 0)
        fail(transitionAt, "unknown source");
      if (layer.StateIndex(transition.to) < 0) fail(transitionAt, "unknown target");
      // With neither a condition nor an exit time, nothing would say when the transition should
      // happen.
      if (transition.conditions.empty() && !transition.exitTime) {
        fail(transitionAt, "needs a condition or an exit time");
      }
      for (const TransitionCondition& condition : transition.conditions) {
        const AnimatorParameter* parameter = FindParameter(condition.parameter);
        if (parameter == nullptr) {
          fail(transitionAt, "unknown parameter '" + condition.parameter + "'");
        } else if (!ModeFits(condition.mode, parameter->type)) {
          fail(transitionAt, "condition does not suit parameter '" + condition.parameter + "'");
        }
      }
    }
  }
  return ok;
}

}  // namespace engine
