/*
 * Turns trigger and collision contacts into enter, stay and exit firings for objects that carry a
 * tag from CheckTags. Each callback passes through Hears and its detect switch before reaching
 * Enter, Stay or Exit. An object that enters without a matching tag is watched through lateTags_,
 * so that a tag added later can still count as its entry. Exit ends that watch and clears the
 * object from the zone's records.
 */
#include "game/kit/activators/CollisionActivator.h"

#include "engine/scene/World.h"
#include "game/kit/tags/Tags.h"

namespace game {

bool CollisionActivator::Hears(bool trigger) const {
  return DetectionType == CollisitonType::both ||
         DetectionType == (trigger ? CollisitonType::trigger : CollisitonType::collision);
}

bool CollisionActivator::Matches(engine::Transform* target) const {
  for (const auto& tag : CheckTags) {
    if (TagManager::HasTag(target, tag)) return true;
  }
  // An empty CheckTags list therefore matches no object.
  return false;
}

void CollisionActivator::OnTriggerEnter(engine::Transform& other) {
  if (Hears(true) && detectEnter) Enter(&other);
}
void CollisionActivator::OnTriggerStay(engine::Transform& other) {
  if (Hears(true) && detectStay) Stay(&other);
}
void CollisionActivator::OnTriggerExit(engine::Transform& other) {
  if (Hears(true) && detectExit) Exit(&other);
}
void CollisionActivator::OnCollisionEnter(engine::Transform& other) {
  if (Hears(false) && detectEnter) Enter(&other);
}
void CollisionActivator::OnCollisionStay(engine::Transform& other) {
  if (Hears(false) && detectStay) Stay(&other);
}
void CollisionActivator::OnCollisionExit(engine::Transform& other) {
  if (Hears(false) && detectExit) Exit(&other);
}

void CollisionActivator::Enter(engine::Transform* target) {
  if (!Matches(target)) {
    Tags* tags = TagManager::GetTags(target);
    engine::Handle<engine::Transform> held(target);
    // Watches of destroyed objects are dropped here, as no exit may ever arrive to remove them.
    std::erase_if(lateTags_, [](const auto& entry) { return !entry.first.IsAlive(); });
    if (tags != nullptr && !lateTags_.contains(held)) {
      // Any added tag ends the watch; the entry happens only when that tag matches.
      lateTags_[held] = tags->OnTagAdd.AddOwned(this, [this](engine::Transform* tagged) {
        // The watch goes first, so it is gone whether or not the new tag matches. If it matches,
        // Enter runs again and this time passes its tag test.
        StopWatching(tagged);
        if (Matches(tagged)) Enter(tagged);
      });
    }
    return;
  }
  Record(target);
  TakeAsTarget(target);
  Fire(onEnter, target);
}

void CollisionActivator::Stay(engine::Transform* target) {
  if (!Matches(target)) return;
  // LastActivated is one stamp for the whole zone, so a firing for one object also delays the next
  // stay firing for the others.
  if (!StayDue(world(), LastActivated, StayActivateTimeDelay)) return;
  LastActivated = static_cast<float>(world().time.time);
  TakeAsTarget(target);
  Fire(onStay, target);
}

void CollisionActivator::Exit(engine::Transform* target) {
  StopWatching(target);
  // The exit list may destroy the object, so the calls after it use the handle instead of the raw
  // pointer.
  engine::Handle<engine::Transform> held(target);
  if (Matches(target)) Fire(onExit, target);
  ReleaseTarget(held.Get());
  Forget(held.Get());
}

void CollisionActivator::StopWatching(engine::Transform* target) {
  auto it = lateTags_.find(engine::Handle<engine::Transform>(target));
  if (it == lateTags_.end()) return;
  // The connection belongs to the object's own Tags component, so it can be removed only while
  // that component is found; the map entry goes either way.
  if (Tags* tags = TagManager::GetTags(target)) tags->OnTagAdd.Remove(it->second);
  lateTags_.erase(it);
}

void CollisionActivator::LeaveAll() {
  TargetTransform = nullptr;
  // Walks a copy because Exit calls Forget and runs scene lists, either of which may change the
  // records during the loop.
  std::vector<engine::Handle<engine::Transform>> inside = colliders;
  for (const auto& record : inside) {
    if (engine::Transform* target = record.Get()) Exit(target);
  }
}

void CollisionActivator::Describe(engine::Schema<CollisionActivator>& zone) {
  zone.Base<engine::Component>();
  DescribeRecords(zone);
  zone.Field("DetectionType", &CollisionActivator::DetectionType)
      .Field("CheckTags", &CollisionActivator::CheckTags)
      .Field("detectEnter", &CollisionActivator::detectEnter)
      .Field("onEnter", &CollisionActivator::onEnter)
      .Field("detectStay", &CollisionActivator::detectStay)
      .Field("StayActivateTimeDelay", &CollisionActivator::StayActivateTimeDelay)
      .Field("onStay", &CollisionActivator::onStay)
      .Field("detectExit", &CollisionActivator::detectExit)
      .Field("onExit", &CollisionActivator::onExit);
}

}  // namespace game
