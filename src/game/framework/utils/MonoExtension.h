#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace game {

/// Helpers for the scene hierarchy: names, parents and components found upwards.
class MonoExtension {
 public:
  /// Renames the object when a name is given and the object exists.
  static void SetObjectNameInEditor(engine::Object* object, std::string_view name);
  static void SetObjectNameInEditor(engine::Component* component, std::string_view name);
  /// The names from the root down to the object, each followed by `separator` ("Root/Room/Door/").
  static std::string BuildHierarchyName(const engine::Object& object, std::string_view separator);
  static bool HasParent(const engine::Transform& transform) { return transform.parent() != nullptr; }
  /// The top-most ancestor; none for a root.
  static engine::Transform* GetTopParent(engine::Transform& transform);
  /// The first T on the parents, starting at the parent and going up; none when there is none.
  template <typename T>
  static T* TryGetComponentFromAnyParent(engine::Object& object) {
    for (engine::Transform* at = object.transform().parent(); at != nullptr; at = at->parent()) {
      if (T* found = at->object().GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  static T* TryGetComponentFromAnyParent(engine::Component& component) {
    return TryGetComponentFromAnyParent<T>(component.object());
  }
};

}  // namespace game
