#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/animation/BoneTransform.h"
#include "engine/animation/Skeleton.h"

namespace engine {

/// The local transform of every bone of a skeleton at one moment. It starts at the rest pose;
/// the skeleton must outlive it (controllers and instances hold theirs shared).
class Pose {
 public:
  Pose() = default;
  explicit Pose(const Skeleton& skeleton);

  const Skeleton* GetSkeleton() const { return skeleton_; }
  int Size() const { return static_cast<int>(bones_.size()); }
  BoneTransform& operator[](int bone) { return bones_[bone]; }
  const BoneTransform& operator[](int bone) const { return bones_[bone]; }
  std::string_view Name(int bone) const { return skeleton_->Bones()[bone].name; }
  /// The named bone's transform, or nullptr when the skeleton has no such bone.
  const BoneTransform* Find(std::string_view name) const;
  BoneTransform* Find(std::string_view name);

  /// Moves every bone towards `other` by `weight`, scaled per bone by `mask` when it is given
  /// (one weight per bone).
  void BlendTowards(const Pose& other, float weight, const std::vector<float>* mask = nullptr);

  /// Model-space matrices of every bone, with `root` as the parent of the skeleton's roots.
  std::vector<glm::mat4> WorldMatrices(const glm::mat4& root = glm::mat4(1.0f)) const;

 private:
  const Skeleton* skeleton_ = nullptr;
  std::vector<BoneTransform> bones_;
};

}  // namespace engine
