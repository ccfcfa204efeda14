/*
 * Turns authored JSON into calls and runs them. Loading has two steps: a well-formed entry is
 * appended at once with its operation name and carried flag, then a deferred step finds the target
 * and operation and converts a fixed argument. Target and operation are stored last, so an entry
 * that fails a lookup stays in the list unresolved, and raising the list passes over it.
 */
#include "engine/scene/EventList.h"

#include "engine/content/Asset.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {
namespace detail {

void InvokeCall(const EventCall& call, const Value& raised) {
  Thing* target = call.target.Get();
  if (target == nullptr || call.resolved == nullptr) return;
  const TypeInfo* type = nullptr;
  if (auto* component = dynamic_cast<Component*>(target)) {
    type = &component->type();
  } else if (auto* object = dynamic_cast<Object*>(target)) {
    type = &object->world().types.Get<Object>();
  }
  // A thing that is neither a component nor an object got no type above and is passed over.
  if (type == nullptr || type->fromThing == nullptr) return;
  try {
    // The operation was looked up on the target's own run-time type, so the pointer must be
    // converted through that same type.
    call.resolved->invoke(type->fromThing(target), call.carried ? raised : call.argument);
  } catch (const std::exception& error) {
    // Logged and swallowed here, so one failing call does not keep the list's later calls from
    // running.
    Log::Error("[EventList] {} stopped: {}", call.operation, error.what());
  }
}

namespace {

ValueKind KindOfJson(const nlohmann::json& json) {
  if (json.is_boolean()) return ValueKind::Bool;
  // Integers count as numbers too, so they are tested first: 3 gives Int, 3.0 gives Float.
  if (json.is_number_integer()) return ValueKind::Int;
  if (json.is_number()) return ValueKind::Float;
  if (json.is_string()) return ValueKind::Text;
  if (json.is_object() && json.contains("object")) return ValueKind::Thing;
  if (json.is_object() && json.contains("asset")) return ValueKind::Asset;
  return ValueKind::None;
}

// Converts by the kind the operation declares, not the kind the JSON looks like: a Float operation
// accepts 2, but an Int one refuses 2.5. A mismatch leaves the switch for the shared error at the
// end.
Value ArgumentFor(const OperationInfo& operation, const nlohmann::json& json, LoadContext& context) {
  switch (operation.argument) {
    case ValueKind::None:
      return Value();
    case ValueKind::Bool:
      if (json.is_boolean()) return Value(json.get<bool>());
      break;
    case ValueKind::Int:
      if (json.is_number_integer()) return Value(json.get<int>());
      break;
    case ValueKind::Float:
      if (json.is_number()) return Value(json.get<float>());
      break;
    case ValueKind::Text:
      if (json.is_string()) return Value(json.get<std::string>());
      break;
    case ValueKind::Thing:
      // An authored null is a deliberate "no object" and raises no error, unlike a path that finds
      // nothing.
      if (json.is_null()) return Value(Handle<Thing>());
      if (json.is_object() && json.contains("object") && json["object"].is_string()) {
        Thing* found = context.FindObject(json["object"].get<std::string>());
        if (found == nullptr) context.Error("no object at \"" + json["object"].get<std::string>() + "\"");
        return Value(Handle<Thing>(found));
      }
      break;
    case ValueKind::Asset:
      if (json.is_null()) return Value(std::shared_ptr<Asset>());
      if (json.is_object() && json.contains("asset") && json["asset"].is_string()) {
        return Value(context.LoadAsset(json["asset"].get<std::string>(), typeid(Asset)));
      }
      break;
  }
  context.Error(operation.name + " takes " + ValueKindName(operation.argument) + " (" +
                operation.argumentType + "), not " + json.dump());
  return Value();
}

}  // namespace

// Replaces whatever the list held, even when the JSON turns out not to be a list. Malformed
// entries are reported and left out.
void LoadEventCalls(std::vector<EventCall>& calls, ValueKind raisedKind, const nlohmann::json& json,
                    LoadContext& context) {
  calls.clear();
  if (!json.is_array()) {
    context.Error("expected a list of calls, found " + json.dump());
    return;
  }
  for (size_t i = 0; i < json.size(); ++i) {
    LoadContext::Scope scope(context, "[" + std::to_string(i) + "]");
    const auto& item = json[i];
    if (!item.is_object() || !item.contains("target") || !item["target"].is_string() ||
        !item.contains("call") || !item["call"].is_string()) {
      context.Error("a call needs \"target\" (an object path) and \"call\" (an operation name)");
      continue;
    }
    EventCall call;
    call.operation = item["call"].get<std::string>();
    call.carried = item.value("carried", false);
    calls.push_back(std::move(call));
    // Taken while this entry's scope is open, so that errors from the deferred step can still name
    // the entry.
    std::string where = context.Location();
    std::string path = item["target"].get<std::string>();
    std::string componentName = item.value("component", "");
    nlohmann::json argument = item.contains("arg") ? item["arg"] : nlohmann::json();
    bool hasArgument = item.contains("arg");
    // Differs from `i` once an entry was skipped: if the second of three is malformed, the third
    // is "[2]" in messages but index 1 here.
    size_t index = calls.size() - 1;
    // Holds the list by reference and the entry by index, since later appends may move the
    // entries. The list itself must stay in place and keep its order until this runs.
    context.Defer([&calls, index, where, path, componentName, argument, hasArgument,
                   raisedKind](LoadContext& later) {
      EventCall& call = calls[index];
      auto* object = dynamic_cast<Object*>(later.FindObject(path));
      if (object == nullptr) {
        later.Error(where + ": no object at \"" + path + "\"");
        return;
      }
      const TypeInfo* type = nullptr;
      Thing* target = nullptr;
      auto& types = const_cast<TypeRegistry&>(later.Types());
      if (componentName.empty()) {
        type = &types.Get<Object>();
        target = object;
      } else {
        type = types.Find(componentName);
        if (type == nullptr) {
          later.Error(where + ": unknown component " + componentName);
          return;
        }
        target = object->FindComponent(*type);
        if (target == nullptr) {
          later.Error(where + ": \"" + path + "\" has no " + componentName);
          return;
        }
        // Narrows the named type to the component's own, which may derive from it; InvokeCall uses
        // the same one.
        type = &static_cast<Component*>(target)->type();
      }
      ValueKind kind = call.carried ? raisedKind : (hasArgument ? KindOfJson(argument) : ValueKind::None);
      const OperationInfo* operation = type->FindOperation(call.operation, kind);
      // A whole number in content may be meant for a Float operation, so "arg": 2 gets a second
      // lookup as Float.
      if (operation == nullptr && kind == ValueKind::Int)
        operation = type->FindOperation(call.operation, ValueKind::Float);
      if (operation == nullptr) {
        later.Error(where + ": " + type->name + " has no operation " + call.operation +
                    (kind == ValueKind::None ? "" : std::string(" taking ") + ValueKindName(kind)));
        return;
      }
      // Carried values are not converted: the operation must take exactly the list's kind, or
      // nothing at all.
      if (call.carried && operation->argument != raisedKind && operation->argument != ValueKind::None) {
        later.Error(where + ": " + call.operation + " takes " + ValueKindName(operation->argument) +
                    ", but the list carries " + ValueKindName(raisedKind));
        return;
      }
      if (!call.carried && operation->argument != ValueKind::None) {
        if (!hasArgument) {
          later.Error(where + ": " + call.operation + " needs an argument (" + operation->argumentType + ")");
          return;
        }
        LoadContext::Scope scope(later, where + ":");
        call.argument = ArgumentFor(*operation, argument, later);
      }
      // Reached only after the checks above have passed; until then InvokeCall sees no target and
      // skips the entry.
      call.target = Handle<Thing>(target);
      call.resolved = operation;
    });
  }
}

}  // namespace detail
}  // namespace engine
