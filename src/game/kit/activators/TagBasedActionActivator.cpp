/*
 * Walks the tag groups in order and invokes, for each match, the list that the caller picked by
 * member pointer.
 */
#include "game/kit/activators/TagBasedActionActivator.h"

#include "engine/animation/Animator.h"
#include "game/kit/tags/Tags.h"

namespace game {

void TagBasedActionActivator::Run(engine::Transform* target,
                                  engine::EventList<engine::Transform*> Tag_Action_Group::*list) {
  if (target == nullptr) return;
  // An invoked list may destroy the target, so it is held by handle and tested again before each
  // invocation.
  engine::Handle<engine::Transform> held(target);
  for (size_t i = 0; i < actions.size(); ++i) {
    for (const auto& tag : actions[i].tags) {
      if (!TagManager::HasTag(held.Get(), tag)) continue;
      if (held && held->object().GetComponentInChildren<engine::Animator>() != nullptr) {
        (actions[i].*list).Invoke(held.Get());
      }
      break;
    }
  }
}

}  // namespace game
