/*
 * Keeps shared clips keyed by their own names; null clips are ignored, and looking up an unknown
 * name gives nullptr.
 */
#include "engine/animation/ClipLibrary.h"

namespace engine {

void ClipLibrary::Add(std::shared_ptr<AnimationClip> clip) {
  if (clip == nullptr) return;
  std::string name = clip->Name();
  clips_[std::move(name)] = std::move(clip);
}

std::shared_ptr<AnimationClip> ClipLibrary::Find(std::string_view name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second;
}

}  // namespace engine
