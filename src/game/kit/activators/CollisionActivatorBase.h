#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/kit/activators/ZoneRecords.h"
#include "game/kit/tags/Tag.h"

namespace game {

/// One reaction of a zone: the list that fires for objects carrying any of `tags`.
struct Tag_Action {
  std::vector<std::shared_ptr<Tag>> tags;
  engine::EventList<engine::Transform*> OnActivate;

  /// True when the object holds any of the tags (case-insensitive).
  bool Matches(engine::Transform* target) const;

  static void Describe(engine::Schema<Tag_Action>& action) {
    action.Field("tags", &Tag_Action::tags).Field("OnActivate", &Tag_Action::OnActivate);
  }
};

/// Base of the zones that fire tag-matched lists when objects enter, stay in or leave them.
class CollisionActivatorBase : public engine::Component, public ZoneRecords {
 public:
  std::vector<Tag_Action> CheckTags;

  static void Describe(engine::Schema<CollisionActivatorBase>& zone);

 protected:
  /// The actions of `list` that match the object, in list order.
  static std::vector<Tag_Action*> Matching(std::vector<Tag_Action>& list, engine::Transform* target);
  void FireAction(Tag_Action& action, engine::Transform* target) { Fire(action.OnActivate, target); }
};

/// When a stay zone notes the time of its firing: before the lists run, or after.
enum class StayStamp { BeforeFiring, AfterFiring };

/// Base of the zones that fire, at most once per `StayActivateTimeDelay` of game time for the
/// whole zone, for an object staying inside. They record nothing, so first-only always fires.
class StayActivatorBase : public CollisionActivatorBase {
 public:
  float StayActivateTimeDelay = 0;
  float LastActivated = 0;

  /// An only-one stay zone could never serve anyone, as nothing names its target: both stay
  /// zones drop the flag when created.
  void OnCreated() override { only_one = false; }

  static void Describe(engine::Schema<StayActivatorBase>& zone);

 protected:
  void Stay(engine::Transform* target, StayStamp stamp, bool takesTarget);
};

}  // namespace game
