/*
 * Announces the start and end of animation clips through two event lists. On creation it adds a
 * start and a completion event to the clips its controller uses, named after the handlers
 * registered in `Describe`. `PlayingClip` works out which clip such an event most likely belongs
 * to, by comparing the layers' playback positions.
 */
#include "game/kit/animation/AnimationEventDispatcher.h"

#include <cmath>
#include <vector>

#include "engine/animation/AnimatorInstance.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace game {
namespace {

// These strings name both the clip events and the registered operations, so the two sides must
// keep sharing them.
constexpr const char* kStartHandler = "AnimationStartHandler";
constexpr const char* kCompleteHandler = "AnimationCompleteHandler";

/// The clip a state shows: its own, or in a blend tree the one placed nearest the
/// parameter's value, which has the larger share.
const engine::AnimationClip* ShownClip(const engine::AnimatorState& state,
                                       const engine::AnimatorInstance& playing) {
  if (state.clip) return state.clip.get();
  const engine::AnimationClip* best = nullptr;
  float bestDistance = 0;
  // A blend without a parameter is judged at 0.
  const float at = state.blendParameter.empty() ? 0.0f : playing.GetFloat(state.blendParameter);
  for (const auto& motion : state.blend) {
    const float distance = std::fabs(motion.threshold - at);
    // With thresholds 0, 2 and 5 and a value of 3, the distances are 3, 1 and 2, so the second
    // motion wins. On a tie the earlier motion stays.
    if (best == nullptr || distance < bestDistance) {
      best = motion.clip.get();
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

void AnimationEventDispatcher::OnCreated() {
  engine::Animator* own = object().GetComponent<engine::Animator>();
  animator = engine::Handle<engine::Animator>(own);
  // Without an animator or a controller no events are added, though the handlers can still be
  // called.
  if (own == nullptr || own->controller.empty()) return;
  auto& library = world().GetSystem<engine::AnimationLibrary>();
  auto controller = library.Controller(own->controller);
  if (!controller) return;
  std::vector<std::string> names;
  for (const auto& layer : controller->layers) {
    for (const auto& state : layer.states) {
      // Clips are gathered from plain states and blend trees alike, since either can be the one
      // shown.
      if (state.clip) names.push_back(state.clip->Name());
      for (const auto& motion : state.blend) {
        if (motion.clip) names.push_back(motion.clip->Name());
      }
    }
  }
  for (const auto& name : names) {
    // The events go onto the library's clip found by name, not onto the pointer held by the state.
    std::shared_ptr<engine::AnimationClip> clip = library.clips().Find(name);
    if (!clip) continue;
    // A clip that already has the pair keeps it as it is, so the pair fires once per pass.
    clip->AddEvent(0.0f, kStartHandler);
    clip->AddEvent(clip->Length(), kCompleteHandler);
  }
}

std::string AnimationEventDispatcher::PlayingClip() {
  engine::Animator* own = animator.Get();
  engine::AnimatorInstance* playing = own != nullptr ? own->instance() : nullptr;
  if (playing == nullptr) return {};
  const engine::AnimatorController& controller = playing->Controller();
  std::string best;
  // The distance to the nearest whole number is at most 0.5, so 2 lets the first usable layer win.
  double bestDistance = 2;
  for (int layer = 0; layer < playing->LayerCount(); ++layer) {
    const int index = controller.layers[static_cast<size_t>(layer)].StateIndex(playing->CurrentState(layer));
    // A layer whose current state is not found in the controller is passed over.
    if (index < 0) continue;
    const auto& state = controller.layers[static_cast<size_t>(layer)].states[static_cast<size_t>(index)];
    const engine::AnimationClip* clip = ShownClip(state, *playing);
    if (clip == nullptr) continue;
    const double normalised = playing->NormalisedTime(layer);
    // The added events sit at a clip's start and end, which are whole numbers in normalised time.
    // A layer at 2.98 is 0.02 away and beats one at 1.4, which is 0.4 away. Equal distances keep
    // the lower layer.
    const double distance = std::fabs(normalised - std::round(normalised));
    if (distance < bestDistance) {
      best = clip->Name();
      bestDistance = distance;
    }
  }
  return best;
}

void AnimationEventDispatcher::AnimationStartHandler(std::string name) {
  engine::Log::Info("[AnimationEventDispatcher] {} animation start.", name);
  OnAnimationStart.Invoke(name);
}

void AnimationEventDispatcher::AnimationCompleteHandler(std::string name) {
  engine::Log::Info("[AnimationEventDispatcher] {} animation complete.", name);
  OnAnimationComplete.Invoke(name);
}

// Each handler name is registered twice, once for the method that takes the clip's name and once
// for its `FromClip` counterpart.
void AnimationEventDispatcher::Describe(engine::Schema<AnimationEventDispatcher>& dispatcher) {
  dispatcher.Base<engine::Component>()
      .Field("OnAnimationStart", &AnimationEventDispatcher::OnAnimationStart)
      .Field("OnAnimationComplete", &AnimationEventDispatcher::OnAnimationComplete)
      .Operation(kStartHandler, &AnimationEventDispatcher::AnimationStartHandler)
      .Operation(kStartHandler, &AnimationEventDispatcher::StartFromClip)
      .Operation(kCompleteHandler, &AnimationEventDispatcher::AnimationCompleteHandler)
      .Operation(kCompleteHandler, &AnimationEventDispatcher::CompleteFromClip);
}

}  // namespace game
