/*
 * Turns trigger and collision callbacks into Enter and Exit calls, filtered by the detection type.
 * Enter either fires the matching lists or, if no tag matches yet, leaves a listener that retries
 * through ChekIsEnter when a tag is added. The listeners placed on each object are kept in
 * watches_, and Exit takes them off again before it fires the exit lists.
 */
#include "game/kit/activators/OnEnter_ExitActivator.h"

#include "game/kit/activators/OnObjectDestroy.h"
#include "game/kit/tags/Tags.h"

namespace game {

// With DetectionType set to trigger, Hears(true) passes and Hears(false) does not; both passes
// either. A disabled zone hears nothing.
bool OnEnter_ExitActivator::Hears(bool trigger) const {
  if (!enabled()) return false;
  return DetectionType == CollisitonType::both ||
         DetectionType == (trigger ? CollisitonType::trigger : CollisitonType::collision);
}

void OnEnter_ExitActivator::OnTriggerEnter(engine::Transform& other) {
  if (Hears(true)) Enter(&other);
}
void OnEnter_ExitActivator::OnTriggerExit(engine::Transform& other) {
  if (Hears(true)) Exit(&other);
}
void OnEnter_ExitActivator::OnCollisionEnter(engine::Transform& other) {
  if (Hears(false)) Enter(&other);
}
void OnEnter_ExitActivator::OnCollisionExit(engine::Transform& other) {
  if (Hears(false)) Exit(&other);
}

void OnEnter_ExitActivator::Enter(engine::Transform* target) {
  Tags* tags = TagManager::GetTags(target);
  // Objects without a Tags component are ignored entirely and get no watch.
  if (tags == nullptr) return;
  engine::Handle<engine::Transform> held(target);
  // Objects destroyed without leaving need no watch any more.
  std::erase_if(watches_, [](const auto& entry) { return !entry.first.IsAlive(); });
  std::vector<Tag_Action*> matching = Matching(CheckTags, target);
  Watch& watch = watches_[held];
  auto* destroyer = target->object().GetComponent<OnObjectDestroy>();
  // An object can enter repeatedly, for example by trigger and by collision, so the listener is
  // added only if the watch has none.
  if (destroyer != nullptr && !watch.exit) {
    watch.exit = destroyer->onDestroy.AddListener(this, [this](engine::Transform* gone) { Exit(gone); });
  }
  if (matching.empty()) {
    if (!watch.lateTag) {
      watch.lateTag =
          tags->OnTagAdd.AddOwned(this, [this](engine::Transform* tagged) { ChekIsEnter(tagged); });
    }
    return;
  }
  Record(target);
  TakeAsTarget(target);
  // The handle is resolved anew for each action, because an earlier list may have destroyed the
  // object.
  for (Tag_Action* action : matching) FireAction(*action, held.Get());
}

void OnEnter_ExitActivator::ChekIsEnter(engine::Transform* target) {
  if (Matching(CheckTags, target).empty()) return;
  // The tag listener goes before entering; if it stayed, each further tag added would enter the
  // object again.
  StopWatchingTags(target);
  Enter(target);
}

void OnEnter_ExitActivator::StopWatchingTags(engine::Transform* target) {
  auto it = watches_.find(engine::Handle<engine::Transform>(target));
  if (it == watches_.end() || !it->second.lateTag) return;
  if (Tags* tags = TagManager::GetTags(target)) tags->OnTagAdd.Remove(it->second.lateTag);
  it->second.lateTag = {};
}

void OnEnter_ExitActivator::Exit(engine::Transform* target) {
  if (target == nullptr) return;
  engine::Handle<engine::Transform> held(target);
  std::vector<Tag_Action*> matching = Matching(ExitTags, target);
  auto it = watches_.find(held);
  // The watch is cleaned up even if no exit list matches; releasing and forgetting the object
  // happen only in the loop below.
  if (it != watches_.end()) {
    if (it->second.exit) {
      if (auto* destroyer = target->object().GetComponent<OnObjectDestroy>())
        destroyer->onDestroy.RemoveListener(it->second.exit);
    }
    // Must come before the erase, since it reads the connection to remove from the watch entry.
    StopWatchingTags(target);
    watches_.erase(held);
  }
  for (Tag_Action* action : matching) {
    FireAction(*action, held.Get());
    if (only_one) ReleaseTarget(target);
    Forget(target);
  }
}

void OnEnter_ExitActivator::Describe(engine::Schema<OnEnter_ExitActivator>& zone) {
  zone.Base<CollisionActivatorBase>()
      .Field("DetectionType", &OnEnter_ExitActivator::DetectionType)
      .Field("ExitTags", &OnEnter_ExitActivator::ExitTags)
      .Operation("Enter", &OnEnter_ExitActivator::Enter)
      .Operation("Exit", &OnEnter_ExitActivator::Exit)
      .Operation("ChekIsEnter", &OnEnter_ExitActivator::ChekIsEnter);
}

}  // namespace game
