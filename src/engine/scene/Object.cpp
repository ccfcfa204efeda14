/*
 * Gives searches one fixed order over an object's parts and hands changes of state to its world,
 * which carries them out.
 */
#include "engine/scene/Object.h"

#include "engine/reflect/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

Object::Object(World& world, Scene& scene, std::string objectName)
    : name(std::move(objectName)), world_(world), scene_(&scene), transform_(*this) {}

Object::~Object() {
  // Components go first, while the object and its transform still resolve.
  while (!components_.empty()) components_.pop_back();
}

void Object::VisitRelated(const std::function<bool(Thing*)>& visit) {
  if (visit(this) || visit(&transform_)) return;
  for (const auto& component : components_) {
    if (visit(component.get())) return;
  }
}

void Object::SetActive(bool active) { world_.SetActive(*this, active); }

// Defined here because Object.h only declares Component, so the templates there cannot read the
// flag themselves.
bool Object::IsGone(const Component& component) { return component.destroying_; }

Component* Object::AddComponent(const TypeInfo& type, const std::function<void(Component&)>& setup) {
  return world_.AddComponent(*this, type, setup);
}

// Components already being destroyed are skipped, so a later match can be found in their place.
Component* Object::FindComponent(const TypeInfo& type) const {
  for (const auto& component : components_) {
    if (!component->destroying_ && component->type().IsA(type)) return component.get();
  }
  return nullptr;
}

void Object::Describe(Schema<Object>& object) { object.Operation("SetActive", &Object::SetActive); }

// Active needs an active parent, the own flag and finished construction. Only a change reaches the
// world: switching the flag under an inactive parent gives false both times and does nothing.
void Object::RefreshActive(bool parentActive) {
  bool now = parentActive && active_ && !constructing_;
  if (now == activeInHierarchy_) return;
  if (now) {
    world_.ActivateTree(*this);
  } else {
    world_.DeactivateTree(*this);
  }
}

}  // namespace engine
