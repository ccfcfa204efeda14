#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Base of components that look up their object's other components once and keep them. After
/// the component is destroyed every lookup gives none. Subclasses put their own clean-up in
/// `OnBaseMonoDestroy`.
class BaseMonoBehaviour : public engine::Component {
 public:
  engine::Object* CachedGameObject();
  engine::Transform* CachedTransform();
  /// The object's interface rectangle, or none when it is not an interface element.
  engine::RectTransform* CachedRectTransform();
  engine::Object* CacheGameObject() { return CachedGameObject(); }
  engine::Transform* CacheTransform() { return CachedTransform(); }
  engine::RectTransform* CacheRectTransform() { return CachedRectTransform(); }

  /// The component of type T on this object, looked up once per type; a missing one stays none.
  template <typename T>
  T* GetCachedComponent() {
    if (isDestroyed_) return nullptr;
    auto [it, added] = _cachedComponents.try_emplace(std::type_index(typeid(T)));
    if (added) it->second = engine::Handle<engine::Component>(object().GetComponent<T>());
    return dynamic_cast<T*>(it->second.Get());
  }

  bool IsDestroyed() const { return isDestroyed_; }

  void OnDestroyed() final;

  static void Describe(engine::Schema<BaseMonoBehaviour>& behaviour) { behaviour.Base<engine::Component>(); }

 protected:
  BaseMonoBehaviour() = default;
  virtual void OnBaseMonoDestroy() {}

 private:
  void CacheVitalComponents();

  std::unordered_map<std::type_index, engine::Handle<engine::Component>> _cachedComponents;
  engine::Object* _cachedGameObject = nullptr;
  engine::Transform* _cachedTransform = nullptr;
  engine::Handle<engine::RectTransform> _cachedRectTransform;
  bool _hasCachedVitalComponents = false;
  bool isDestroyed_ = false;
};

}  // namespace game
