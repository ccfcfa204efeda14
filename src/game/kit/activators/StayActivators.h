#pragma once

#include "game/kit/activators/CollisionActivatorBase.h"

namespace game {

/// Fires its matching lists for an object staying in its trigger volume, once per delay for
/// the whole zone; notes the time after the lists have run and never takes a target.
class OnTriggerStayActivator : public StayActivatorBase {
 public:
  std::vector<Tag_Action>& CheckTagsList() { return CheckTags; }

  void OnTriggerStay(engine::Transform& other) override {
    if (enabled()) Stay(&other, StayStamp::AfterFiring, false);
  }

  static void Describe(engine::Schema<OnTriggerStayActivator>& zone) { zone.Base<StayActivatorBase>(); }
};

/// Fires its matching lists for an object staying in contact with its collider, once per
/// delay for the whole zone; notes the time before the lists run.
class OnCollisionStayActivator : public StayActivatorBase {
 public:
  void OnCollisionStay(engine::Transform& other) override {
    if (enabled()) Stay(&other, StayStamp::BeforeFiring, true);
  }

  static void Describe(engine::Schema<OnCollisionStayActivator>& zone) { zone.Base<StayActivatorBase>(); }
};

/// A zone kind of its own with the base's fields and no contact handling; others look it up.
class OnExitActivtor : public CollisionActivatorBase {
 public:
  static void Describe(engine::Schema<OnExitActivtor>& zone) { zone.Base<CollisionActivatorBase>(); }
};

}  // namespace game
