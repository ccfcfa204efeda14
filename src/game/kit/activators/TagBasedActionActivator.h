#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/kit/tags/Tag.h"

namespace game {

/// Four lists for objects of some tags: which one runs is chosen by the caller (A to D).
struct Tag_Action_Group {
  std::vector<std::shared_ptr<Tag>> tags;
  engine::EventList<engine::Transform*> ActionA;
  engine::EventList<engine::Transform*> ActionB;
  engine::EventList<engine::Transform*> ActionC;
  engine::EventList<engine::Transform*> ActionD;

  static void Describe(engine::Schema<Tag_Action_Group>& group) {
    group.Field("tags", &Tag_Action_Group::tags)
        .Field("ActionA", &Tag_Action_Group::ActionA)
        .Field("ActionB", &Tag_Action_Group::ActionB)
        .Field("ActionC", &Tag_Action_Group::ActionC)
        .Field("ActionD", &Tag_Action_Group::ActionD);
  }
};

/// Runs, for an animated object, the chosen list of every group whose tags it carries (once
/// per group, at its first matching tag). Objects without an animator get nothing.
class TagBasedActionActivator : public engine::Component {
 public:
  std::vector<Tag_Action_Group> actions;

  void ActivateA(engine::Transform* target) { Run(target, &Tag_Action_Group::ActionA); }
  void ActivateB(engine::Transform* target) { Run(target, &Tag_Action_Group::ActionB); }
  void ActivateC(engine::Transform* target) { Run(target, &Tag_Action_Group::ActionC); }
  void ActivateD(engine::Transform* target) { Run(target, &Tag_Action_Group::ActionD); }

  static void Describe(engine::Schema<TagBasedActionActivator>& activator) {
    activator.Base<engine::Component>()
        .Field("actions", &TagBasedActionActivator::actions)
        .Operation("ActivateA", &TagBasedActionActivator::ActivateA)
        .Operation("ActivateB", &TagBasedActionActivator::ActivateB)
        .Operation("ActivateC", &TagBasedActionActivator::ActivateC)
        .Operation("ActivateD", &TagBasedActionActivator::ActivateD);
  }

 private:
  void Run(engine::Transform* target, engine::EventList<engine::Transform*> Tag_Action_Group::*list);
};

}  // namespace game
