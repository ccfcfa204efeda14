/*
 * Looks up a scene component by an authored name with a linear search. FindScriptByKey adds the
 * type check on top of Find, which returns the component or logs an error and gives nullptr.
 */
#include "game/kit/helpers/ObjectReferenceManager.h"

namespace game {

void ComponentReference::Describe(engine::Schema<ComponentReference>& reference) {
  reference.Field("Name", &ComponentReference::Name).Field("Script", &ComponentReference::Script);
}

engine::Component* ObjectReferenceManager::Find(const std::string& name) const {
  for (const ComponentReference& reference : references) {
    if (reference.Name != name) continue;
    if (engine::Component* script = reference.Script.Get()) return script;
    // The first entry with the name decides: if its component is gone, a later duplicate is not
    // tried.
    break;
  }
  engine::Log::Error("Can`t find object with name: {}", name);
  return nullptr;
}

void ObjectReferenceManager::Describe(engine::Schema<ObjectReferenceManager>& manager) {
  manager.Base<engine::Component>().Field("references", &ObjectReferenceManager::references);
}

}  // namespace game
