#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace game {

/// One entry of the component registry: a name and the component it stands for.
struct ComponentReference {
  std::string Name;
  engine::Handle<engine::Component> Script;

  static void Describe(engine::Schema<ComponentReference>& reference);
};

/// A keyed registry of scene components, authored as a list, so code can find a component by
/// a name instead of searching the scene.
class ObjectReferenceManager : public engine::Component {
 public:
  std::vector<ComponentReference> references;

  /// The component of the first entry named exactly `name`, as T; nullptr (with a logged
  /// error) when there is no such entry or its component is gone. Content names an entry's
  /// component by its object, so a T on that same object stands for it; an object without a T
  /// is a failed lookup.
  template <typename T>
  T* FindScriptByKey(const std::string& name) const {
    engine::Component* found = Find(name);
    if (found == nullptr) return nullptr;
    if (auto* typed = dynamic_cast<T*>(found)) return typed;
    return found->object().GetComponent<T>();
  }

  static void Describe(engine::Schema<ObjectReferenceManager>& manager);

 private:
  engine::Component* Find(const std::string& name) const;
};

}  // namespace game
