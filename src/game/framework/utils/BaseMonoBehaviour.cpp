/*
 * Fills the object, transform and rectangle caches together on first use and answers from them
 * until destruction, after which the accessors return null.
 */
#include "game/framework/utils/BaseMonoBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace game {

engine::Object* BaseMonoBehaviour::CachedGameObject() {
  CacheVitalComponents();
  return isDestroyed_ ? nullptr : _cachedGameObject;
}

engine::Transform* BaseMonoBehaviour::CachedTransform() {
  CacheVitalComponents();
  return isDestroyed_ ? nullptr : _cachedTransform;
}

engine::RectTransform* BaseMonoBehaviour::CachedRectTransform() {
  CacheVitalComponents();
  return isDestroyed_ ? nullptr : _cachedRectTransform.Get();
}

void BaseMonoBehaviour::CacheVitalComponents() {
  if (isDestroyed_ || _hasCachedVitalComponents) return;
  _cachedGameObject = &object();
  _cachedTransform = &transform();
  // May find nothing; the flag below is set regardless, so a rectangle added later is not picked
  // up.
  _cachedRectTransform = object().GetComponent<engine::RectTransform>();
  _hasCachedVitalComponents = true;
}

void BaseMonoBehaviour::OnDestroyed() {
  // The subclass hook runs before the flag is set and the caches are cleared, so its clean-up can
  // still use the cached lookups.
  OnBaseMonoDestroy();
  isDestroyed_ = true;
  _cachedComponents.clear();
  _cachedGameObject = nullptr;
  _cachedTransform = nullptr;
  _cachedRectTransform = nullptr;
}

}  // namespace game
