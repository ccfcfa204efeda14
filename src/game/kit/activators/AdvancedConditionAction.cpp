/*
 * Evaluates an authored tree of conditions and fires an event list when the whole tree holds. Each
 * condition names a member of a component, which Resolve looks up through the type's reflection
 * data, first as an operation and then as a field. OnStart walks the tree once to log the
 * unreadable conditions, and TryToActivate walks it again with fresh lookups at each call, so
 * results follow the targets' present state.
 */
#include "game/kit/activators/AdvancedConditionAction.h"

#include "engine/core/Log.h"

namespace game {

namespace {

/// How a condition is read: an operation without argument returning bool, else a bool field.
struct Reader {
  // At most one of the two is set; both null means the member cannot be read.
  const engine::OperationInfo* operation = nullptr;
  const engine::FieldInfo* field = nullptr;
  explicit operator bool() const { return operation != nullptr || field != nullptr; }
};

Reader Resolve(engine::Component& target, const std::string& member) {
  Reader reader;
  const engine::TypeInfo& type = target.type();
  const engine::OperationInfo* operation = type.FindOperation(member, engine::ValueKind::None);
  // The operation is later invoked with an empty value, so one that expects an argument must not
  // pass.
  if (operation != nullptr && operation->returnsBool && operation->argument == engine::ValueKind::None) {
    reader.operation = operation;
    return reader;
  }
  const engine::FieldInfo* field = type.FindField(member);
  // Wrapping the literal in std::string makes this a comparison of text, even if typeName is a
  // plain character pointer.
  if (field != nullptr && field->get && field->typeName == std::string("bool")) reader.field = field;
  return reader;
}

bool Combine(bool result, bool value, LogicOperator op) {
  switch (op) {
    case LogicOperator::AND:
      return result && value;
    case LogicOperator::OR:
      return result || value;
  }
  // Reached only when op holds a number that matches neither enumerator.
  return false;
}

std::string TargetName(const engine::Handle<engine::Component>& target) {
  engine::Component* component = target.Get();
  return component == nullptr ? std::string("(none)") : component->name();
}

}  // namespace

void AdvancedConditionAction::OnStart() { Validate(mainConditionGroup); }

// Only reports: a bad condition stays in the tree and counts as false when evaluated.
void AdvancedConditionAction::Validate(const ConditionGroup& group) {
  auto check = [&](const Condition& condition) {
    engine::Component* target = condition.targetObject.Get();
    if (target == nullptr || !Resolve(*target, condition.methodNameOrProperty)) {
      engine::Log::Error(
          "[AdvancedConditionAction] Neither an operation returning bool nor a bool field '{}' on {}!",
          condition.methodNameOrProperty, TargetName(condition.targetObject));
    }
  };
  for (const Condition& condition : group.preConditions) check(condition);
  for (const ConditionGroup& inner : group.innerConditionGroups) Validate(inner);
  for (const Condition& condition : group.afterConditions) check(condition);
}

bool AdvancedConditionAction::Evaluate(const Condition& condition) {
  engine::Component* target = condition.targetObject.Get();
  Reader reader = target == nullptr ? Reader{} : Resolve(*target, condition.methodNameOrProperty);
  if (!reader) {
    engine::Log::Error("[AdvancedConditionAction] Cannot read '{}' on {}.", condition.methodNameOrProperty,
                       TargetName(condition.targetObject));
    return false;
  }
  // invoke and get take an untyped pointer, so the component is first converted by its own type's
  // function.
  void* self = target->type().fromThing(target);
  if (reader.operation != nullptr) return reader.operation->invoke(self, engine::Value()).AsBool();
  return reader.field->get(self).AsBool();
}

bool AdvancedConditionAction::Evaluate(const ConditionGroup& group) {
  // A group with no conditions at all is true.
  bool result = true;
  for (size_t i = 0; i < group.preConditions.size(); ++i) {
    const Condition& condition = group.preConditions[i];
    bool value = Evaluate(condition);
    // A condition's operator joins it to the result before it, so the first one's is ignored.
    // Joining runs left to right without precedence: true, then OR false, then AND false gives
    // false, where the usual precedence would give true.
    result = i == 0 ? value : Combine(result, value, condition.nextOperator);
  }
  for (const ConditionGroup& inner : group.innerConditionGroups) {
    // Inner groups are always joined with AND. Each is evaluated even when the result is already
    // false, so the operations they call still run.
    bool value = Evaluate(inner);
    result = result && value;
  }
  for (const Condition& condition : group.afterConditions) {
    // Here the first operator does count: a false result so far and a true condition with OR gives
    // true.
    result = Combine(result, Evaluate(condition), condition.nextOperator);
  }
  return result;
}

void AdvancedConditionAction::TryToActivate(engine::Transform* target) {
  // The conditions call operations on other components, which may destroy the target, so it is
  // held by handle and looked up again afterwards.
  engine::Handle<engine::Transform> held(target);
  if (Evaluate(mainConditionGroup)) onConditionsMet.Invoke(held.Get());
}

}  // namespace game
