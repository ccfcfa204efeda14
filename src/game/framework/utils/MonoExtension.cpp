/*
 * Renames scene objects and walks the parent links of their transforms. A null parent marks the
 * root and ends each walk.
 */
#include "game/framework/utils/MonoExtension.h"

#include <vector>

namespace game {

void MonoExtension::SetObjectNameInEditor(engine::Object* object, std::string_view name) {
  if (object == nullptr || name.empty()) return;
  object->name = name;
}

void MonoExtension::SetObjectNameInEditor(engine::Component* component, std::string_view name) {
  if (component == nullptr) return;
  // An empty name is left to the object overload, which ignores it.
  SetObjectNameInEditor(&component->object(), name);
}

std::string MonoExtension::BuildHierarchyName(const engine::Object& object, std::string_view separator) {
  std::vector<const engine::Transform*> chain;
  // The walk can only go upwards, so the chain is collected from the object to the root and then
  // read backwards to put the root's name first.
  for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent())
    chain.push_back(at);
  std::string name;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    name += (*it)->object().name;
    name += separator;
  }
  return name;
}

engine::Transform* MonoExtension::GetTopParent(engine::Transform& transform) {
  // A root yields null, not itself, so callers must check the result.
  if (transform.parent() == nullptr) return nullptr;
  engine::Transform* top = transform.parent();
  while (top->parent() != nullptr) top = top->parent();
  return top;
}

}  // namespace game
