#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/References.h"

namespace engine {

/// A weak reference to whatever implements the interface `I` on an object: for fields that
/// want a kind of behaviour (something that hands out items, something that takes them)
/// rather than one component type. Content names the object by its path, as for any
/// reference, and the reference lands on the first of the object's components that implements
/// `I`, wherever it stands among them. Reads as none once that component is destroyed.
template <typename I>
class InterfaceHandle {
 public:
  InterfaceHandle() = default;
  InterfaceHandle(std::nullptr_t) {}  // NOLINT: empty, like a null pointer.
  /// Holds `thing` when it implements `I`; anything else gives an empty handle.
  InterfaceHandle(Thing* thing) {  // NOLINT: made from a pointer implicitly, like a handle.
    if (dynamic_cast<I*>(thing) != nullptr) thing_ = Handle<Thing>(thing);
  }

  I* Get() const { return dynamic_cast<I*>(thing_.Get()); }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  /// True for a handle that was never given a target (not for one whose target died).
  bool IsEmpty() const { return thing_.IsEmpty(); }
  /// The component (or other thing) that implements `I`.
  const Handle<Thing>& thing() const { return thing_; }

  /// The first of what stands for `object` (itself, its transform, its components, in
  /// that order) that implements `I`; empty when none does.
  static InterfaceHandle FirstOn(Thing* object) {
    InterfaceHandle found;
    if (object == nullptr) return found;
    object->VisitRelated([&](Thing* related) {
      found = InterfaceHandle(related);
      return !found.IsEmpty();
    });
    return found;
  }

  friend bool operator==(const InterfaceHandle& a, const InterfaceHandle& b) { return a.thing_ == b.thing_; }

 private:
  Handle<Thing> thing_;
};

template <typename I>
struct FieldTraits<InterfaceHandle<I>> {
  static std::string Name() { return "reference to " + ShortTypeName(typeid(I)); }
  static void Load(InterfaceHandle<I>& field, const nlohmann::json& json, LoadContext& context) {
    detail::LoadObjectPath(
        field, json, context,
        [](InterfaceHandle<I>& target, Thing* object, LoadContext& later, const std::string& where,
           const std::string& path) {
          target = InterfaceHandle<I>::FirstOn(object);
          if (target.IsEmpty())
            later.Error(where + ": nothing at \"" + path + "\" is a " + ShortTypeName(typeid(I)));
        });
  }
  static void Remap(InterfaceHandle<I>& field, const RemapTable& table) {
    field = InterfaceHandle<I>(table.Map(field.thing()).Get());
  }
  static Value Get(const InterfaceHandle<I>& field) { return Value(field.thing()); }
};

}  // namespace engine
