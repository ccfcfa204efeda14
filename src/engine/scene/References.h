#pragma once

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/Object.h"

namespace engine {

/// A reference to an object, its transform or one of its components, authored as the path of
/// the object within what is being loaded ("Room/Door"). Resolved once the whole tree exists;
/// copies made from a template point into the copy.
template <typename T>
struct FieldTraits<Handle<T>> {
  static std::string Name() { return "reference to " + ShortTypeName(typeid(T)); }
  static void Load(Handle<T>& field, const nlohmann::json& json, LoadContext& context) {
    if (json.is_null()) {
      field = Handle<T>();
      return;
    }
    if (!json.is_string()) {
      context.Error("expected the path of an object, found " + json.dump());
      return;
    }
    std::string path = json.get<std::string>();
    std::string where = context.Location();
    context.Defer([&field, path, where](LoadContext& later) {
      Thing* object = later.FindObject(path);
      T* target = object != nullptr ? detail::FindRelated<T>(Handle<Thing>(object)) : nullptr;
      if (target == nullptr) {
        later.Error(where + ": no " + ShortTypeName(typeid(T)) + " at \"" + path + "\"");
        return;
      }
      field = Handle<T>(target);
    });
  }
  static void Remap(Handle<T>& field, const RemapTable& table) { field = table.Map(field); }
  static Value Get(const Handle<T>& field) {
    return Value(Handle<Thing>::FromRaw(field.RawSlot(), field.RawGeneration()));
  }
};

}  // namespace engine
