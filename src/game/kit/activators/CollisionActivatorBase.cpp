/*
 * Supplies the tag matching and the rate-limited stay handling on which the tag-list zones are
 * built. Matching picks the actions whose tags the object carries, and StayActivatorBase::Stay
 * fires them all under one shared time stamp.
 */
#include "game/kit/activators/CollisionActivatorBase.h"

#include "engine/scene/World.h"
#include "game/kit/tags/Tags.h"

namespace game {

bool Tag_Action::Matches(engine::Transform* target) const {
  for (const auto& tag : tags) {
    if (TagManager::HasTag(target, tag)) return true;
  }
  return false;
}

std::vector<Tag_Action*> CollisionActivatorBase::Matching(std::vector<Tag_Action>& list,
                                                          engine::Transform* target) {
  // The pointers refer to elements of the caller's list and hold only while that vector isn't
  // resized or reordered.
  std::vector<Tag_Action*> found;
  for (Tag_Action& action : list) {
    if (action.Matches(target)) found.push_back(&action);
  }
  return found;
}

void CollisionActivatorBase::Describe(engine::Schema<CollisionActivatorBase>& zone) {
  zone.Base<engine::Component>();
  DescribeRecords(zone);
  zone.Field("CheckTags", &CollisionActivatorBase::CheckTags);
}

void StayActivatorBase::Stay(engine::Transform* target, StayStamp stamp, bool takesTarget) {
  std::vector<Tag_Action*> matching = Matching(CheckTags, target);
  // Tested before the delay, so an object without a matching tag never uses up the zone's
  // interval.
  if (matching.empty()) return;
  if (!StayDue(world(), LastActivated, StayActivateTimeDelay)) return;
  engine::Handle<engine::Transform> held(target);
  // Stamping first lets anything the lists trigger see the new time; stamping last leaves the old
  // time in place while they run.
  if (stamp == StayStamp::BeforeFiring) LastActivated = static_cast<float>(world().time.time);
  if (takesTarget) TakeAsTarget(target);
  // One action may destroy the object, so the handle is read again for each.
  for (Tag_Action* action : matching) FireAction(*action, held.Get());
  if (stamp == StayStamp::AfterFiring) LastActivated = static_cast<float>(world().time.time);
}

void StayActivatorBase::Describe(engine::Schema<StayActivatorBase>& zone) {
  zone.Base<CollisionActivatorBase>()
      .Field("StayActivateTimeDelay", &StayActivatorBase::StayActivateTimeDelay)
      .Field("LastActivated", &StayActivatorBase::LastActivated);
}

}  // namespace game
