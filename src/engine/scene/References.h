#pragma once

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/Object.h"

namespace engine {

namespace detail {

/// Reads a reference authored as the path of an object within what is being loaded: null
/// empties `field`, anything but a string is an error, and once the whole tree exists
/// `resolve(field, object, later, where, path)` is given the object at the path (or nullptr),
/// with the place the reference was authored and the path, for its error.
template <typename Field, typename Resolve>
void LoadObjectPath(Field& field, const nlohmann::json& json, LoadContext& context, Resolve resolve) {
  if (json.is_null()) {
    field = Field();
    return;
  }
  if (!json.is_string()) {
    context.Error("expected the path of an object, found " + json.dump());
    return;
  }
  std::string path = json.get<std::string>();
  std::string where = context.Location();
  context.Defer([&field, path, where, resolve](LoadContext& later) {
    resolve(field, later.FindObject(path), later, where, path);
  });
}

}  // namespace detail

/// A reference to an object, its transform or one of its components, authored as the path of
/// the object within what is being loaded ("Room/Door"). Resolved once the whole tree exists;
/// copies made from a template point into the copy.
template <typename T>
struct FieldTraits<Handle<T>> {
  static std::string Name() { return "reference to " + ShortTypeName(typeid(T)); }
  static void Load(Handle<T>& field, const nlohmann::json& json, LoadContext& context) {
    detail::LoadObjectPath(
        field, json, context,
        [](Handle<T>& target, Thing* object, LoadContext& later, const std::string& where,
           const std::string& path) {
          T* found = object != nullptr ? detail::FindRelated<T>(Handle<Thing>(object)) : nullptr;
          if (found == nullptr) {
            later.Error(where + ": no " + ShortTypeName(typeid(T)) + " at \"" + path + "\"");
            return;
          }
          target = Handle<T>(found);
        });
  }
  static void Remap(Handle<T>& field, const RemapTable& table) { field = table.Map(field); }
  static Value Get(const Handle<T>& field) {
    return Value(Handle<Thing>::FromRaw(field.RawSlot(), field.RawGeneration()));
  }
};

}  // namespace engine
