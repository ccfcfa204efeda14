#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/References.h"

namespace game {

enum class LogicOperator { AND = 0, OR = 1 };
constexpr auto EnumNames(LogicOperator) { return std::array<std::string_view, 2>{"AND", "OR"}; }

/// One yes-or-no read from a scene component: an operation returning bool, or a bool field,
/// named in the scene, joined to what comes before it by its own operator.
struct Condition {
  engine::Handle<engine::Component> targetObject;
  std::string methodNameOrProperty;
  LogicOperator nextOperator = LogicOperator::AND;

  static void Describe(engine::Schema<Condition>& condition) {
    condition.Field("targetObject", &Condition::targetObject)
        .Field("methodNameOrProperty", &Condition::methodNameOrProperty)
        .Field("nextOperator", &Condition::nextOperator);
  }
};

/// Pre-conditions, then inner groups (each joined by AND), then after-conditions.
struct ConditionGroup {
  std::vector<Condition> preConditions;
  std::vector<ConditionGroup> innerConditionGroups;
  std::vector<Condition> afterConditions;

  static void Describe(engine::Schema<ConditionGroup>& group) {
    group.Field("preConditions", &ConditionGroup::preConditions)
        .Field("innerConditionGroups", &ConditionGroup::innerConditionGroups)
        .Field("afterConditions", &ConditionGroup::afterConditions);
  }
};

/// Fires its list for an object when a tree of conditions, read by name from scene
/// components, holds. Every condition is evaluated (no short cut); one that names nothing
/// readable is an error and counts as false.
class AdvancedConditionAction : public engine::Component {
 public:
  ConditionGroup mainConditionGroup;
  engine::EventList<engine::Transform*> onConditionsMet;

  void OnStart() override;
  void TryToActivate(engine::Transform* target);
  bool Evaluate(const ConditionGroup& group);

  static void Describe(engine::Schema<AdvancedConditionAction>& action) {
    action.Base<engine::Component>()
        .Field("mainConditionGroup", &AdvancedConditionAction::mainConditionGroup)
        .Field("onConditionsMet", &AdvancedConditionAction::onConditionsMet)
        .Operation("TryToActivate", &AdvancedConditionAction::TryToActivate);
  }

 private:
  bool Evaluate(const Condition& condition);
  void Validate(const ConditionGroup& group);
};

}  // namespace game
