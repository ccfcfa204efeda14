#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"
#include "engine/animation/Skeleton.h"

namespace engine {

/// A clip event that the playhead passed during one update.
struct AnimatorEvent {
  std::string handler;
  std::string clip;
  float time = 0.0f;
  int layer = 0;
};

/// What one update produced: the blended pose and the events passed on the way.
struct AnimatorFrame {
  Pose pose;
  std::vector<AnimatorEvent> events;
};

/// One character playing a shared controller: its parameter values, the state and playhead of
/// each layer, cross-fades in progress, and the pose they blend to. Parameter names are exact;
/// setting one the controller lacks, or with the wrong type, is logged as an error (ask
/// HasParameter first when a parameter is optional). A trigger stays set until a transition
/// that tests it is taken. Update(0) changes nothing, so a paused game keeps its poses.
///
/// Normalised time counts passes: 0.5 is half way through the first pass of a looping state,
/// 1.5 half way through the second; a state that does not loop stops at 1. Blend trees keep
/// their clips in step by normalised time.
class AnimatorInstance {
 public:
  AnimatorInstance(std::shared_ptr<const AnimatorController> controller,
                   std::shared_ptr<const Skeleton> skeleton);

  bool SetFloat(std::string_view name, float value);
  bool SetInt(std::string_view name, int value);
  bool SetBool(std::string_view name, bool value);
  bool SetTrigger(std::string_view name);
  bool ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;
  bool HasParameter(std::string_view name, ParameterType type) const;

  /// Jumps straight to a state, at its start and without a fade, on the first layer that has
  /// it (or on `layer`). The pose follows at once. Returns false, logging, for an unknown state.
  bool Play(std::string_view stateName, int layer = -1);

  const std::string& CurrentState(int layer = 0) const;
  float NormalisedTime(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  /// How far the current cross-fade has come, 0 to 1; 1 when there is none.
  float TransitionProgress(int layer = 0) const;
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  void SetLayerWeight(int layer, float weight);

  /// Moves time on by `dt` seconds: takes transitions, advances playheads, blends the pose.
  const AnimatorFrame& Update(float dt);
  const Pose& CurrentPose() const { return frame_.pose; }
  const AnimatorController& Controller() const { return *controller_; }

 private:
  struct Playback {
    int state = -1;
    double normalised = 0.0;
    bool fresh = true;
  };
  // Controller names turned into indices once, so that an update compares no strings.
  struct ResolvedCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::True;
    float threshold = 0.0f;
  };
  struct ResolvedTransition {
    int from = -1;
    int to = -1;
    std::vector<ResolvedCondition> conditions;
    const AnimatorTransition* source = nullptr;
  };
  struct ResolvedState {
    int blendParameter = -1;
    int speedParameter = -1;
  };
  struct LayerRuntime {
    std::vector<ResolvedTransition> transitions;
    std::vector<ResolvedState> states;
    Playback current;
    Playback previous;
    bool fading = false;
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
    float weight = 1.0f;
    std::vector<float> mask;
    // The layer's blend as last evaluated, and the copy a cut-in fade starts from.
    Pose output;
    float outputShare = 0.0f;
    bool previousFrozen = false;
    Pose frozen;
    float frozenShare = 0.0f;
  };
  struct ParameterValue {
    float number = 0.0f;
    int whole = 0;
  };
  struct ClipBinding {
    const AnimationClip* clip = nullptr;
    std::vector<int> bones;
  };
  struct BlendWeights {
    const AnimationClip* a = nullptr;
    const AnimationClip* b = nullptr;
    float t = 0.0f;
  };

  int Parameter(std::string_view name, ParameterType type, const char* action) const;
  bool Holds(const ResolvedCondition& condition) const;
  void TakeTransitions(int layerIndex);
  void Advance(int layerIndex, Playback& playback, float dt);
  BlendWeights Weigh(int layerIndex, int stateIndex) const;
  void SampleClip(const AnimationClip& clip, double normalised, Pose& out);
  void SampleState(int layerIndex, const Playback& playback, Pose& out);
  void EvaluatePose();
  const AnimatorState& StateOf(int layerIndex, const Playback& playback) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<const Skeleton> skeleton_;
  std::vector<ParameterValue> values_;
  std::vector<LayerRuntime> layers_;
  std::vector<ClipBinding> bindings_;
  Pose rest_;
  Pose scratchA_, scratchB_, scratchC_;
  std::vector<const ClipEvent*> passed_;
  AnimatorFrame frame_;
};

}  // namespace engine
