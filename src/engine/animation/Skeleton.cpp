/*
 * Builds the bone list and answers questions about it by index. A new bone's parent must already
 * be present, which keeps parents ahead of children; a refused bone leaves the list unchanged.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

int Skeleton::AddBone(std::string name, std::string_view parent, const BoneTransform& rest) {
  if (Find(name) >= 0) {
    Log::Error("[Skeleton] Bone '{}' is already there", name);
    return -1;
  }
  int parentIndex = -1;
  if (!parent.empty()) {
    parentIndex = Find(parent);
    if (parentIndex < 0) {
      Log::Error("[Skeleton] Bone '{}' names an unknown parent '{}'", name, parent);
      return -1;
    }
  }
  bones_.push_back(Bone{std::move(name), parentIndex, rest});
  return Size() - 1;
}

int Skeleton::Find(std::string_view name) const {
  for (int i = 0; i < Size(); ++i) {
    if (bones_[i].name == name) return i;
  }
  return -1;
}

bool Skeleton::IsWithin(int bone, int ancestor) const {
  // Climbs from parent to parent until it passes a root, whose parent is -1.
  while (bone >= 0) {
    if (bone == ancestor) return true;
    bone = bones_[bone].parent;
  }
  return false;
}

}  // namespace engine
