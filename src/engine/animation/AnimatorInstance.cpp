/*
 * Plays one shared controller for one character. The constructor turns names into indices and
 * builds the first pose; the setters then only store values, which take effect at the next Update.
 * Update lets every layer take a transition, then moves the playheads and gathers events, and
 * finally EvaluatePose samples the clips and stacks the layers from the base up. Play and
 * SetLayerWeight call EvaluatePose themselves, so the pose follows without time moving. The layers
 * share the parameter values, the scratch poses and the event buffer, so they are handled strictly
 * one after another.
 */
#include "engine/animation/AnimatorInstance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Float:
      return "float";
    case ParameterType::Int:
      return "int";
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

// A blend tree loops or stops as its first clip does, whatever the others say. An empty state
// counts as not looping.
bool Loops(const AnimatorState& state) {
  if (state.clip != nullptr) return state.clip->Loops();
  return !state.blend.empty() && state.blend.front().clip != nullptr && state.blend.front().clip->Loops();
}

// CurrentState returns a reference, so the answer for a missing layer or state needs a string that
// outlives the call.
const std::string kNoState;

}  // namespace

AnimatorInstance::AnimatorInstance(std::shared_ptr<const AnimatorController> controller,
                                   std::shared_ptr<const Skeleton> skeleton)
    : controller_(std::move(controller)), skeleton_(std::move(skeleton)) {
  rest_ = Pose(*skeleton_);
  scratchA_ = scratchB_ = scratchC_ = frame_.pose = rest_;
  for (const AnimatorParameter& parameter : controller_->parameters) {
    ParameterValue value;
    value.number = parameter.defaultValue;
    // Casting a float outside the range of int is undefined, so the default is clamped first:
    // 2.0e9 becomes 1000000000. NaN and infinity give 0.
    value.whole = parameter.type == ParameterType::Int && std::isfinite(parameter.defaultValue)
                      ? static_cast<int>(std::clamp(parameter.defaultValue, -1.0e9f, 1.0e9f))
                      : 0;
    values_.push_back(value);
  }
  for (const AnimatorLayer& layer : controller_->layers) {
    LayerRuntime runtime;
    // Transitions from any state go first, so that an interruption such as a shock wins.
    for (const bool fromAny : {true, false}) {
      for (const AnimatorTransition& transition : layer.transitions) {
        if (transition.from.empty() != fromAny) continue;
        ResolvedTransition resolved;
        resolved.from = fromAny ? -1 : layer.StateIndex(transition.from);
        resolved.to = layer.StateIndex(transition.to);
        // This points into the controller's own list, which controller_ keeps alive. Adding or
        // removing transitions there while an instance exists would leave the pointer dangling.
        resolved.source = &transition;
        // A negative source index means any state from here on, so a transition with an unknown
        // source must be dropped, or it would fire from everywhere.
        if ((!fromAny && resolved.from < 0) || resolved.to < 0) continue;
        for (const TransitionCondition& condition : transition.conditions) {
          // A condition on an unknown parameter is kept with its negative index. Holds then fails
          // it, which blocks the transition instead of letting it through with one test fewer.
          resolved.conditions.push_back(
              {controller_->ParameterIndex(condition.parameter), condition.mode, condition.threshold});
        }
        runtime.transitions.push_back(std::move(resolved));
      }
    }
    for (const AnimatorState& state : layer.states) {
      // Kept in the order of layer.states, so one state index serves both lists. A negative speed
      // parameter means the state's own speed is used unscaled.
      runtime.states.push_back(
          {controller_->ParameterIndex(state.blendParameter),
           state.speedParameter.empty() ? -1 : controller_->ParameterIndex(state.speedParameter)});
    }
    runtime.weight = layer.weight;
    runtime.current.state = layer.StateIndex(layer.defaultState);
    // Without a mask list every bone starts at 1. With one, all start at 0 and the loop below
    // raises the named branches; overlapping branches do no harm, as the value is set and not
    // added.
    runtime.mask.assign(skeleton_->Size(), layer.mask.empty() ? 1.0f : 0.0f);
    for (const std::string& boneName : layer.mask) {
      const int top = skeleton_->Find(boneName);
      if (top < 0) {
        Log::Warning("[AnimatorInstance] {}: layer {} masks bone '{}' that the skeleton lacks",
                     controller_->name, layer.name, boneName);
        continue;
      }
      for (int bone = 0; bone < skeleton_->Size(); ++bone) {
        if (skeleton_->IsWithin(bone, top)) runtime.mask[bone] = 1.0f;
      }
    }
    layers_.push_back(std::move(runtime));
  }
  EvaluatePose();
}

// Finds a parameter by name and checks its type, logging either failure with the caller's name as
// `action`. Callers turn the resulting -1 into false or zero, so a bad name never indexes values_.
int AnimatorInstance::Parameter(std::string_view name, ParameterType type, const char* action) const {
  const int index = controller_->ParameterIndex(name);
  if (index < 0) {
    Log::Error("[AnimatorInstance] {}: {} of unknown parameter '{}'", controller_->name, action, name);
    return -1;
  }
  if (controller_->parameters[index].type != type) {
    Log::Error("[AnimatorInstance] {}: {} of '{}' which is a {}, not a {}", controller_->name, action, name,
               TypeName(controller_->parameters[index].type), TypeName(type));
    return -1;
  }
  return index;
}

bool AnimatorInstance::SetFloat(std::string_view name, float value) {
  const int index = Parameter(name, ParameterType::Float, "SetFloat");
  if (index < 0) return false;
  // Float parameters multiply speeds and set blend positions, where a NaN or infinity would spread
  // into playheads and poses.
  values_[index].number = std::isfinite(value) ? value : 0.0f;
  return true;
}

bool AnimatorInstance::SetInt(std::string_view name, int value) {
  const int index = Parameter(name, ParameterType::Int, "SetInt");
  if (index < 0) return false;
  // The int is held twice because a float is exact only up to 16777216; GetInt would otherwise
  // return 16777216 for 16777217. The float copy serves the true and false tests and blend
  // positions.
  values_[index].whole = value;
  values_[index].number = static_cast<float>(value);
  return true;
}

bool AnimatorInstance::SetBool(std::string_view name, bool value) {
  const int index = Parameter(name, ParameterType::Bool, "SetBool");
  if (index < 0) return false;
  values_[index].number = value ? 1.0f : 0.0f;
  return true;
}

bool AnimatorInstance::SetTrigger(std::string_view name) {
  const int index = Parameter(name, ParameterType::Trigger, "SetTrigger");
  if (index < 0) return false;
  values_[index].number = 1.0f;
  return true;
}

bool AnimatorInstance::ResetTrigger(std::string_view name) {
  const int index = Parameter(name, ParameterType::Trigger, "ResetTrigger");
  if (index < 0) return false;
  values_[index].number = 0.0f;
  return true;
}

float AnimatorInstance::GetFloat(std::string_view name) const {
  const int index = Parameter(name, ParameterType::Float, "GetFloat");
  return index < 0 ? 0.0f : values_[index].number;
}

int AnimatorInstance::GetInt(std::string_view name) const {
  const int index = Parameter(name, ParameterType::Int, "GetInt");
  return index < 0 ? 0 : values_[index].whole;
}

bool AnimatorInstance::GetBool(std::string_view name) const {
  const int index = Parameter(name, ParameterType::Bool, "GetBool");
  return index >= 0 && values_[index].number != 0.0f;
}

bool AnimatorInstance::IsTriggerSet(std::string_view name) const {
  const int index = Parameter(name, ParameterType::Trigger, "IsTriggerSet");
  return index >= 0 && values_[index].number != 0.0f;
}

bool AnimatorInstance::HasParameter(std::string_view name, ParameterType type) const {
  const AnimatorParameter* parameter = controller_->FindParameter(name);
  return parameter != nullptr && parameter->type == type;
}

bool AnimatorInstance::Play(std::string_view stateName, int layer) {
  // A negative `layer` searches from the base up and stops at the first match. An index past the
  // last layer matches nothing and ends in the same error as an unknown name.
  for (int i = 0; i < LayerCount(); ++i) {
    if (layer >= 0 && i != layer) continue;
    const int state = controller_->layers[i].StateIndex(stateName);
    if (state < 0) continue;
    // Replacing the playhead and clearing both fade flags drops any cross-fade, frozen blend
    // included. No trigger is consumed and no event added; transitions out of the new state are
    // first tested at the next Update.
    layers_[i].current = Playback{state, 0.0, true};
    layers_[i].fading = false;
    layers_[i].previousFrozen = false;
    EvaluatePose();
    return true;
  }
  Log::Error("[AnimatorInstance] {}: Play of unknown state '{}'", controller_->name, stateName);
  return false;
}

const std::string& AnimatorInstance::CurrentState(int layer) const {
  if (layer < 0 || layer >= LayerCount() || layers_[layer].current.state < 0) return kNoState;
  return controller_->layers[layer].states[layers_[layer].current.state].name;
}

float AnimatorInstance::NormalisedTime(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0.0f;
  return static_cast<float>(layers_[layer].current.normalised);
}

bool AnimatorInstance::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[layer].fading;
}

float AnimatorInstance::TransitionProgress(int layer) const {
  if (!IsInTransition(layer)) return 1.0f;
  const LayerRuntime& runtime = layers_[layer];
  // No division by zero: TakeTransitions sets `fading` only together with a duration above 0.
  return std::clamp(runtime.fadeElapsed / runtime.fadeDuration, 0.0f, 1.0f);
}

void AnimatorInstance::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= LayerCount()) return;
  layers_[layer].weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
  EvaluatePose();
}

// Tests one condition against the stored values without changing them. True and Trigger read alike
// here; they differ in TakeTransitions, which resets only what a Trigger condition tested.
bool AnimatorInstance::Holds(const ResolvedCondition& condition) const {
  if (condition.parameter < 0) return false;
  const ParameterValue& value = values_[condition.parameter];
  const bool whole = controller_->parameters[condition.parameter].type == ParameterType::Int;
  const float number = whole ? static_cast<float>(value.whole) : value.number;
  switch (condition.mode) {
    case ConditionMode::Greater:
      return number > condition.threshold;
    case ConditionMode::Less:
      return number < condition.threshold;
    case ConditionMode::Equals:
      return number == condition.threshold;
    case ConditionMode::NotEquals:
      return number != condition.threshold;
    case ConditionMode::True:
    case ConditionMode::Trigger:
      return value.number != 0.0f;
    case ConditionMode::False:
      return value.number == 0.0f;
  }
  return false;
}

// Takes at most one transition per call, the first in the resolved order that passes every test.
void AnimatorInstance::TakeTransitions(int layerIndex) {
  LayerRuntime& runtime = layers_[layerIndex];
  const int current = runtime.current.state;
  if (current < 0) return;
  const ResolvedTransition* taken = nullptr;
  for (const ResolvedTransition& transition : runtime.transitions) {
    const bool any = transition.from < 0;
    if (!any && transition.from != current) continue;
    // Without this, an any-state transition whose bool stays set would restart its target on every
    // update.
    if (any && transition.to == current && !transition.source->canTransitionToSelf) continue;
    const std::optional<float>& exitTime = transition.source->exitTime;
    // The exit time is compared with the total of passes, not the place within one. With 0.9, a
    // looping state at 1.2 may leave at once and does not wait for 1.9.
    if (exitTime && runtime.current.normalised < *exitTime) continue;
    if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const ResolvedCondition& condition) { return Holds(condition); })) {
      continue;
    }
    taken = &transition;
    break;
  }
  if (taken == nullptr) return;
  // Triggers are cleared only once a transition has been chosen, so one that fails on another
  // condition leaves them set.
  for (const ResolvedCondition& condition : taken->conditions) {
    if (condition.mode == ConditionMode::Trigger && condition.parameter >= 0) {
      values_[condition.parameter].number = 0.0f;
    }
  }
  const float duration = taken->source->duration;
  if (duration > 0.0f) {
    // Cutting into a cross-fade fades on from the blend as it stood, not from either end of it.
    runtime.previousFrozen = runtime.fading;
    if (runtime.fading) {
      // `output` still holds the blend of the last EvaluatePose. It must be copied, since the next
      // evaluation overwrites it while the new fade goes on reading the frozen pose.
      runtime.frozen = runtime.output;
      runtime.frozenShare = runtime.outputShare;
    }
    runtime.previous = runtime.current;
    runtime.fading = true;
    runtime.fadeElapsed = 0.0f;
    runtime.fadeDuration = duration;
  } else {
    runtime.fading = false;
    runtime.previousFrozen = false;
  }
  runtime.current = Playback{taken->to, 0.0, true};
}

// Chooses what a state plays now: `a` alone when `b` is null, otherwise both, with `t` as the
// share of `b`. Both null means an empty state. Values outside the tree's range hold its first or
// last clip.
AnimatorInstance::BlendWeights AnimatorInstance::Weigh(int layerIndex, int stateIndex) const {
  const AnimatorState& state = controller_->layers[layerIndex].states[stateIndex];
  BlendWeights weights;
  if (state.clip != nullptr) {
    weights.a = state.clip.get();
    return weights;
  }
  if (state.blend.empty()) return weights;
  const int index = layers_[layerIndex].states[stateIndex].blendParameter;
  const float value = index < 0 ? 0.0f : values_[index].number;
  const std::vector<BlendMotion>& motions = state.blend;
  if (value <= motions.front().threshold) {
    weights.a = motions.front().clip.get();
    return weights;
  }
  // With thresholds 0, 2 and 6 and a value of 3, the search stops at the third clip: the span is 4
  // and t is (3 - 2) / 4 = 0.25, so the second clip keeps three quarters. This relies on ascending
  // thresholds.
  for (size_t i = 1; i < motions.size(); ++i) {
    if (value < motions[i].threshold) {
      const float span = motions[i].threshold - motions[i - 1].threshold;
      weights.a = motions[i - 1].clip.get();
      weights.b = motions[i].clip.get();
      weights.t = span > 0.0f ? (value - motions[i - 1].threshold) / span : 1.0f;
      return weights;
    }
  }
  weights.a = motions.back().clip.get();
  return weights;
}

// Moves one playhead by `dt` and adds the events it passes to the frame. Update calls it for the
// outgoing state of a fade too, so that state still reports events.
void AnimatorInstance::Advance(int layerIndex, Playback& playback, float dt) {
  const AnimatorState& state = StateOf(layerIndex, playback);
  const BlendWeights weights = Weigh(layerIndex, playback.state);
  float speed = state.speed;
  const int speedParameter = layers_[layerIndex].states[playback.state].speedParameter;
  if (speedParameter >= 0) speed *= values_[speedParameter].number;
  // A negative speed holds the state still, so a playhead never runs backwards and `after` is not
  // below `before`.
  speed = std::max(speed, 0.0f);
  const double before = playback.normalised;
  const bool fresh = playback.fresh;
  playback.fresh = false;
  if (weights.a == nullptr) {
    // With no clip there is no length to divide by, so normalised time counts seconds times speed.
    // An exit time of 2 on an empty state at speed 1 waits two seconds.
    playback.normalised += static_cast<double>(dt) * speed;
    return;
  }
  // A blend tree runs at the weighted mean of its clips' lengths, so their cycles stay in step.
  const double length = weights.b == nullptr
                            ? weights.a->Length()
                            : (1.0 - weights.t) * weights.a->Length() + weights.t * weights.b->Length();
  // A walk of 1 s and a run of 0.6 s at t = 0.25 give a length of 0.9 s, so 0.09 s at speed 1 adds
  // 0.1. A zero length goes straight to the end.
  double after = length > 0.0 ? before + static_cast<double>(dt) * speed / length : 1.0;
  if (!Loops(state) || length <= 0.0) after = std::min(after, 1.0);
  playback.normalised = after;
  // Only the clip with the larger share reports events, so a walk and run blend steps once.
  const AnimationClip* voice = weights.b != nullptr && weights.t > 0.5f ? weights.b : weights.a;
  const double voiceLength = voice->Length();
  passed_.clear();
  // The span is converted to seconds of the reporting clip: from 0.5 to 0.6 on a 0.6 s clip asks
  // for 0.3 to 0.36. `fresh` is true only for the first advance after a state is entered.
  voice->EventsBetween(before * voiceLength, after * voiceLength, fresh, passed_);
  for (const ClipEvent* event : passed_) {
    frame_.events.push_back(AnimatorEvent{event->handler, voice->Name(), event->time, layerIndex});
  }
}

const AnimatorState& AnimatorInstance::StateOf(int layerIndex, const Playback& playback) const {
  return controller_->layers[layerIndex].states[playback.state];
}

// Writes a clip's channels over `out` and leaves bones without a channel as they were, so callers
// fill `out` with the rest pose first. Bone lookups by name are cached per clip.
void AnimatorInstance::SampleClip(const AnimationClip& clip, double normalised, Pose& out) {
  auto binding = std::find_if(bindings_.begin(), bindings_.end(),
                              [&](const ClipBinding& candidate) { return candidate.clip == &clip; });
  if (binding == bindings_.end()) {
    bindings_.push_back(ClipBinding{&clip, {}});
    // The push_back may move the list, so the iterator is taken anew.
    binding = bindings_.end() - 1;
  }
  // Clips are shared and may gain channels after this instance first met them.
  if (binding->bones.size() != clip.Channels().size()) {
    binding->bones.clear();
    for (const BoneChannel& channel : clip.Channels())
      binding->bones.push_back(skeleton_->Find(channel.bone));
  }
  const float time = clip.LocalTime(normalised * clip.Length());
  for (size_t i = 0; i < clip.Channels().size(); ++i) {
    const int bone = binding->bones[i];
    if (bone >= 0) out[bone] = clip.Channels()[i].Sample(time, rest_[bone]);
  }
}

void AnimatorInstance::SampleState(int layerIndex, const Playback& playback, Pose& out) {
  out = rest_;
  const double normalised = playback.normalised;
  const BlendWeights weights = Weigh(layerIndex, playback.state);
  if (weights.a == nullptr) return;
  SampleClip(*weights.a, normalised, out);
  if (weights.b == nullptr || weights.t <= 0.0f) return;
  // scratchC_ is reserved for the second clip, because `out` is scratchA_ or scratchB_ when
  // EvaluatePose calls.
  scratchC_ = rest_;
  // Both clips use the same normalised time, not the same second: 0.5 is 0.5 s into a 1 s walk and
  // 0.3 s into a 0.6 s run.
  SampleClip(*weights.b, normalised, scratchC_);
  out.BlendTowards(scratchC_, weights.t);
}

// Rebuilds the whole pose from the current playheads, fades and weights without moving time, so it
// can be repeated at will.
void AnimatorInstance::EvaluatePose() {
  frame_.pose = rest_;
  for (int i = 0; i < LayerCount(); ++i) {
    LayerRuntime& runtime = layers_[i];
    // Reset before the early exits, so a layer that shows nothing records a share of 0 for a fade
    // that may later freeze it.
    runtime.outputShare = 0.0f;
    if (runtime.current.state < 0) continue;
    // On the base layer an empty state holds the rest pose; above it, an empty state is
    // transparent, so fading to or from one fades the layer in or out.
    auto share = [&](const Playback& playback) {
      return i == 0 || !StateOf(i, playback).IsEmpty() ? 1.0f : 0.0f;
    };
    const float currentShare = share(runtime.current);
    if (currentShare > 0.0f) SampleState(i, runtime.current, scratchA_);
    float influence = currentShare;
    const Pose* blended = &scratchA_;
    if (runtime.fading) {
      const float t = TransitionProgress(i);
      float previousShare = runtime.frozenShare;
      if (runtime.previousFrozen) {
        scratchB_ = runtime.frozen;
      } else {
        previousShare = share(runtime.previous);
        if (previousShare > 0.0f) SampleState(i, runtime.previous, scratchB_);
      }
      // Fading from an empty state on an upper layer at t = 0.25 gives 0 + 0.25, so the new pose
      // shows at a quarter strength. Between two playing states the sum stays 1.
      const float fromPrevious = (1.0f - t) * previousShare;
      const float fromCurrent = t * currentShare;
      influence = fromPrevious + fromCurrent;
      if (fromPrevious > 0.0f) {
        // Dividing by the sum gives the mix within the layer apart from its strength. Parts of
        // 0.25 and 0.5 mix two thirds towards the current state, at an influence of 0.75.
        if (fromCurrent > 0.0f) scratchB_.BlendTowards(scratchA_, fromCurrent / influence);
        blended = &scratchB_;
      }
    }
    if (influence <= 0.0f) continue;
    // Stored before the layer weight is applied; a fade starting from this copy would otherwise be
    // weighted twice.
    runtime.output = *blended;
    runtime.outputShare = influence;
    if (i == 0) {
      // The base layer replaces the rest pose outright, so its weight and mask have no effect.
      frame_.pose = *blended;
    } else if (runtime.weight > 0.0f) {
      frame_.pose.BlendTowards(*blended, runtime.weight * influence, &runtime.mask);
    }
  }
}

const AnimatorFrame& AnimatorInstance::Update(float dt) {
  frame_.events.clear();
  // The negated test also catches NaN. The events are already cleared by then, so a paused frame
  // does not report the last ones again.
  if (!(dt > 0.0f) || !std::isfinite(dt)) return frame_;
  // All layers choose before any playhead moves, so exit times see the previous update's position.
  // A trigger consumed by a lower layer is already clear when a higher one tests it.
  for (int i = 0; i < LayerCount(); ++i) TakeTransitions(i);
  for (int i = 0; i < LayerCount(); ++i) {
    LayerRuntime& runtime = layers_[i];
    if (runtime.current.state < 0) continue;
    Advance(i, runtime.current, dt);
    if (runtime.fading) {
      if (!runtime.previousFrozen) Advance(i, runtime.previous, dt);
      runtime.fadeElapsed += dt;
      // A step longer than the fade ends it in the same update, and the pose below then shows the
      // current state alone.
      if (runtime.fadeElapsed >= runtime.fadeDuration) {
        runtime.fading = false;
        runtime.previousFrozen = false;
      }
    }
  }
  EvaluatePose();
  return frame_;
}

}  // namespace engine
