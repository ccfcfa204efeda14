#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/Schema.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Object.h"

namespace engine {

/// One authored call: a target (a component, or an object itself), an operation name resolved
/// at load, and either a fixed argument or the one the list is raised with.
struct EventCall {
  Handle<Thing> target;
  std::string operation;
  const OperationInfo* resolved = nullptr;
  Value argument;
  bool carried = false;
};

namespace detail {
template <typename A>
Value ToCallValue(const A& argument) {
  using P = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<A>>>;
  if constexpr (std::is_same_v<P, bool> || std::is_same_v<P, int> || std::is_same_v<P, float> ||
                std::is_same_v<P, std::string>) {
    return Value(argument);
  } else if constexpr (std::is_enum_v<P> || std::is_integral_v<P>) {
    return Value(static_cast<int>(argument));
  } else if constexpr (std::is_floating_point_v<P>) {
    return Value(static_cast<float>(argument));
  } else if constexpr (std::is_pointer_v<std::remove_cvref_t<A>> && std::is_base_of_v<Thing, P>) {
    return Value(Handle<Thing>(static_cast<const Thing*>(argument)));
  } else if constexpr (std::is_base_of_v<Thing, P>) {
    return Value(Handle<Thing>(static_cast<const Thing*>(&argument)));
  } else {
    return Value(Handle<Thing>(argument.Get()));
  }
}
void InvokeCall(const EventCall& call, const Value& raised);
void LoadEventCalls(std::vector<EventCall>& calls, ValueKind raisedKind, const nlohmann::json& json,
                    LoadContext& context);
}  // namespace detail

/// An authored list of calls, raised by the component that owns it ("when the pad is full,
/// open the door and show the room"). Authored calls run first, in order and synchronously,
/// also on inactive or disabled targets; listeners added by code run after them and are kept
/// apart, so that removing them all leaves the authored calls alone.
template <typename... Args>
class EventList {
  static_assert(sizeof...(Args) <= 1, "an event list carries at most one argument");

 public:
  std::vector<EventCall> calls;
  Signal<Args...> listeners;

  EventList() = default;
  EventList(const EventList& other) : calls(other.calls) {}
  EventList& operator=(const EventList& other) {
    calls = other.calls;
    return *this;
  }

  void operator()(Args... args) { Invoke(args...); }
  void Invoke(Args... args) {
    if (!calls.empty()) {
      Value raised;
      if constexpr (sizeof...(Args) == 1) raised = detail::ToCallValue(args...);
      // Index walk: a call may append to this list, which must not break the walk.
      for (size_t i = 0; i < calls.size(); ++i) {
        EventCall call = calls[i];
        detail::InvokeCall(call, raised);
      }
    }
    listeners.Raise(args...);
  }

  Connection AddListener(typename Signal<Args...>::Function function) {
    return listeners.Add(std::move(function));
  }
  Connection AddListener(Handle<Thing> owner, typename Signal<Args...>::Function function) {
    return listeners.AddOwned(owner, std::move(function));
  }
  bool RemoveListener(Connection connection) { return listeners.Remove(connection); }
  void RemoveAllListeners() { listeners.Clear(); }
  size_t CallCount() const { return calls.size(); }

  static ValueKind RaisedKind() {
    if constexpr (sizeof...(Args) == 0) {
      return ValueKind::None;
    } else {
      using First = std::tuple_element_t<0, std::tuple<Args...>>;
      using A = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<First>>>;
      if constexpr (std::is_same_v<A, bool>) return ValueKind::Bool;
      if constexpr (std::is_same_v<A, int> || std::is_enum_v<A>) return ValueKind::Int;
      if constexpr (std::is_same_v<A, float>) return ValueKind::Float;
      if constexpr (std::is_same_v<A, std::string>) return ValueKind::Text;
      return ValueKind::Thing;
    }
  }
};

template <typename... Args>
struct FieldTraits<EventList<Args...>> {
  static const char* Name() { return "event list"; }
  static void Load(EventList<Args...>& field, const nlohmann::json& json, LoadContext& context) {
    detail::LoadEventCalls(field.calls, EventList<Args...>::RaisedKind(), json, context);
  }
  static void Remap(EventList<Args...>& field, const RemapTable& table) {
    for (auto& call : field.calls) {
      call.target = table.Map(call.target);
      if (call.argument.Kind() == ValueKind::Thing) call.argument = Value(table.Map(call.argument.AsThing()));
    }
  }
};

}  // namespace engine
