#include "game/framework/utils/BaseMonoBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace game {

engine::Object* BaseMonoBehaviour::CachedGameObject() {
  CacheVitalComponents();
  return isDestroyed_ ? nullptr : cachedGameObject_;
}

engine::Transform* BaseMonoBehaviour::CachedTransform() {
  CacheVitalComponents();
  return isDestroyed_ ? nullptr : cachedTransform_;
}

engine::RectTransform* BaseMonoBehaviour::CachedRectTransform() {
  CacheVitalComponents();
  return isDestroyed_ ? nullptr : cachedRectTransform_.Get();
}

void BaseMonoBehaviour::CacheVitalComponents() {
  if (isDestroyed_ || hasCachedVitalComponents_) return;
  cachedGameObject_ = &object();
  cachedTransform_ = &transform();
  cachedRectTransform_ = object().GetComponent<engine::RectTransform>();
  hasCachedVitalComponents_ = true;
}

void BaseMonoBehaviour::OnDestroyed() {
  OnBaseMonoDestroy();
  isDestroyed_ = true;
  cachedComponents_.clear();
  cachedGameObject_ = nullptr;
  cachedTransform_ = nullptr;
  cachedRectTransform_ = nullptr;
}

}  // namespace game
