#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Object.h"
#include "engine/scene/References.h"
#include "engine/scene/Services.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;
struct TypeInfo;

/// Base of all behaviour. The world calls, in this order: `OnCreated` (services and authored
/// fields are in place), `OnEnabled`, `OnStart` (before the first frame), then every frame
/// `Frame(dt)`, `LateFrame(dt)` and every physics step `PhysicsStep(dt)` (declare these
/// in the subclass only when needed: only types that have them are visited), `OnDisabled`,
/// and `OnDestroyed`. Contacts, clicks and application events come as virtual calls too.
class Component : public Thing {
 public:
  Component() = default;
  ~Component() override;

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  World& world() const { return object_->world(); }
  const TypeInfo& type() const { return *type_; }
  void VisitRelated(const std::function<bool(Thing*)>& visit) override;
  const std::string& name() const { return object_->name; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy() && created_; }
  bool IsDestroying() const { return destroying_ || object_->IsDestroying(); }

  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStart() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// Contacts of this object's colliders with another body, reported after each physics step.
  virtual void OnTriggerEnter(Transform& /*other*/) {}
  virtual void OnTriggerStay(Transform& /*other*/) {}
  virtual void OnTriggerExit(Transform& /*other*/) {}
  virtual void OnCollisionEnter(Transform& /*other*/) {}
  virtual void OnCollisionStay(Transform& /*other*/) {}
  virtual void OnCollisionExit(Transform& /*other*/) {}
  /// A pointer pressed on this object's collider (or interface element).
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}

  static void Describe(Schema<Component>& component);

 private:
  friend class World;
  friend class Assets;
  friend class Object;
  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  /// Rises with every component added to the world: the order of components on one object.
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;
  bool destroying_ = false;
  bool injected_ = false;
};

}  // namespace engine
