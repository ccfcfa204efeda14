#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/kit/animation/AnimationData.h"
#include "game/kit/tags/Tag.h"

namespace game {

/// Animator parameters for objects of some tags: set when they come, while they stay and when
/// they go.
struct Anim_Tag_Group {
  std::vector<std::shared_ptr<Tag>> tags;
  std::vector<AnimationData> OnParameters;
  std::vector<AnimationData> StayParameters;
  std::vector<AnimationData> OffParameters;

  static void Describe(engine::Schema<Anim_Tag_Group>& group) {
    group.Field("tags", &Anim_Tag_Group::tags)
        .Field("OnParameters", &Anim_Tag_Group::OnParameters)
        .Field("StayParameters", &Anim_Tag_Group::StayParameters)
        .Field("OffParameters", &Anim_Tag_Group::OffParameters);
  }
};

/// Sets animator parameters on a tagged object that a zone hands over: for every tag of a group
/// that the object holds (a group with two matching tags applies its parameters twice), on the
/// animator of the object or its children.
class TagBasedAnimationActivator : public engine::Component {
 public:
  std::vector<Anim_Tag_Group> animations;

  void SetAnimOn(engine::Transform* target) { Apply(target, &Anim_Tag_Group::OnParameters); }
  void SetAnimStay(engine::Transform* target) { Apply(target, &Anim_Tag_Group::StayParameters); }
  void SetAnimOff(engine::Transform* target) { Apply(target, &Anim_Tag_Group::OffParameters); }

  static void Describe(engine::Schema<TagBasedAnimationActivator>& activator) {
    activator.Base<engine::Component>()
        .Field("animations", &TagBasedAnimationActivator::animations)
        .Operation("SetAnimOn", &TagBasedAnimationActivator::SetAnimOn)
        .Operation("SetAnimStay", &TagBasedAnimationActivator::SetAnimStay)
        .Operation("SetAnimOff", &TagBasedAnimationActivator::SetAnimOff);
  }

 private:
  void Apply(engine::Transform* target, std::vector<AnimationData> Anim_Tag_Group::*list);
};

}  // namespace game
