/*
 * Finds the groups whose tags the given object holds and writes one of their three parameter lists
 * to its animator. The public entry points differ only in the list they pass to Apply, as a
 * pointer to member.
 */
#include "game/kit/animation/TagBasedAnimationActivator.h"

#include "engine/animation/Animator.h"
#include "game/kit/tags/Tags.h"

namespace game {

void TagBasedAnimationActivator::Apply(engine::Transform* target,
                                       std::vector<AnimationData> Anim_Tag_Group::*list) {
  if (target == nullptr) return;
  engine::Handle<engine::Transform> held(target);
  for (const auto& group : animations) {
    for (const auto& tag : group.tags) {
      if (!TagManager::HasTag(held.Get(), tag)) continue;
      auto* animator = held->object().GetComponentInChildren<engine::Animator>();
      if (animator == nullptr) continue;
      for (const auto& parameter : group.*list) {
        // An entry without a parameter name is skipped, and the rest of the list is still applied.
        if (!parameter.Name.empty()) parameter.Set(animator);
      }
    }
  }
}

}  // namespace game
