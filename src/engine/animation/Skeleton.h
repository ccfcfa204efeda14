#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/BoneTransform.h"

namespace engine {

/// A named bone: its parent's index (-1 for a root) and its rest transform.
struct Bone {
  std::string name;
  int parent = -1;
  BoneTransform rest;
};

/// The bones of one character, parents always before their children, so that world matrices
/// come out of a single pass. Poses, clip bindings and layer masks refer to bones by index here.
class Skeleton {
 public:
  /// Adds a bone under `parent` (empty for a root). Returns its index, or -1 with a logged error
  /// when the name is taken or the parent is unknown.
  int AddBone(std::string name, std::string_view parent, const BoneTransform& rest);
  int Find(std::string_view name) const;
  const std::vector<Bone>& Bones() const { return bones_; }
  int Size() const { return static_cast<int>(bones_.size()); }
  /// True when `bone` is `ancestor` or lies below it.
  bool IsWithin(int bone, int ancestor) const;

 private:
  std::vector<Bone> bones_;
};

}  // namespace engine
