#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

/// A value the game sets by exact name and transitions test. Bools and triggers use `value`
/// as 0 or 1; ints are whole numbers held in it.
struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultValue = 0.0f;
};

enum class ConditionMode { Greater, Less, Equals, NotEquals, True, False, Trigger };

struct TransitionCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::True;
  float threshold = 0.0f;
};

/// A move from one state (or from any state when `from` is empty) to another, taken when all
/// conditions hold and, if an exit time is set, the source has played at least that much of
/// its normalised time. `duration` seconds of cross-fade follow; the triggers it tests are
/// consumed when it is taken.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<TransitionCondition> conditions;
  std::optional<float> exitTime;
  float duration = 0.0f;
  /// Lets an any-state transition restart the state it points at.
  bool canTransitionToSelf = false;
};

/// One clip of a 1D blend tree, placed at a value of the tree's parameter.
struct BlendMotion {
  float threshold = 0.0f;
  std::shared_ptr<const AnimationClip> clip;
};

/// What a layer plays: one clip, a 1D blend tree of clips over a float parameter (idle, walk
/// and run by speed), or nothing at all, which leaves a layer transparent. The playing rate is
/// `speed`, times the float `speedParameter` when one is named.
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  std::string blendParameter;
  std::vector<BlendMotion> blend;
  float speed = 1.0f;
  std::string speedParameter;

  bool IsEmpty() const { return clip == nullptr && blend.empty(); }
};

/// A stack of states with its own transitions. The first layer is the base; each later one
/// overrides the bones under its mask (all bones when the mask is empty) by `weight`.
struct AnimatorLayer {
  std::string name;
  float weight = 1.0f;
  /// Bone names; each includes the bones below it.
  std::vector<std::string> mask;
  std::vector<AnimatorState> states;
  std::string defaultState;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* FindState(std::string_view stateName) const;
  int StateIndex(std::string_view stateName) const;
};

/// The shared description of how a kind of character animates: parameters, layers, states,
/// transitions. Many AnimatorInstances play one controller.
class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  const AnimatorParameter* FindParameter(std::string_view parameterName) const;
  int ParameterIndex(std::string_view parameterName) const;

  /// Logs an error for each broken reference (unknown default or target state, parameter of
  /// the wrong type, blend tree without clips or out of order), naming `source`, and returns
  /// whether there were none.
  bool Validate(std::string_view source = "controller") const;
};

}  // namespace engine
