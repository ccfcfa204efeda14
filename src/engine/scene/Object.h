#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Scene;
template <typename T>
class Schema;
class World;

/// A thing in a scene: a name, a layer, an own active flag, a transform and the components
/// that give it behaviour. Objects are made and destroyed through the world; everything else
/// refers to them by handle.
class Object final : public Thing {
 public:
  std::string name;
  /// Layer index 0..31; layers have names in the world ("PLAYER", "UI").
  int layer = 0;

  Object(World& world, Scene& scene, std::string objectName);
  ~Object() override;

  World& world() const { return world_; }
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  void VisitRelated(const std::function<bool(Thing*)>& visit) override;

  /// The object's own flag, apart from whether its parents are active.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  /// True from the moment it is asked to be destroyed.
  bool IsDestroying() const { return destroying_; }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !IsGone(*component))
        return found;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !IsGone(*component))
        out.push_back(found);
    }
  }
  /// First T on this object or a descendant, depth first; inactive ones only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children()) {
      if (T* found = child->object().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (Transform* child : transform_.children())
      child->object().GetComponentsInChildren(out, includeInactive);
  }
  /// First T on this object or an ancestor.
  template <typename T>
  T* GetComponentInParent() {
    for (Transform* at = &transform_; at != nullptr; at = at->parent()) {
      if (T* found = at->object().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  template <typename T>
  T& AddComponent();
  /// Adds a component whose fields `setup` fills before its creation step runs, as content does.
  template <typename T, typename Setup>
  T& AddComponent(Setup&& setup);
  Component* AddComponent(const TypeInfo& type, const std::function<void(Component&)>& setup = nullptr);
  /// The first component whose type is `type` or derives from it.
  Component* FindComponent(const TypeInfo& type) const;

  static void Describe(Schema<Object>& object);

 private:
  friend class World;
  friend class Assets;
  friend class Scene;
  friend class Transform;
  static bool IsGone(const Component& component);
  void RefreshActive(bool parentActive);

  World& world_;
  Scene* scene_;
  Transform transform_;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  /// True while content builds the object: no lifecycle step runs until it is finished.
  bool constructing_ = false;
  size_t index_ = 0;
  /// Place in a depth-first walk of the scenes, renumbered by the world when the tree changes.
  uint64_t order_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
