/*
 * Keeps one local transform per bone, in the skeleton's order and starting from its rest values.
 * Names are resolved to indices through the skeleton, while blending pairs bones purely by index,
 * so blended poses should number their bones alike.
 */
#include "engine/animation/Pose.h"

#include <algorithm>

namespace engine {

Pose::Pose(const Skeleton& skeleton) : skeleton_(&skeleton) {
  bones_.reserve(skeleton.Bones().size());
  for (const Bone& bone : skeleton.Bones()) bones_.push_back(bone.rest);
}

const BoneTransform* Pose::Find(std::string_view name) const {
  if (skeleton_ == nullptr) return nullptr;
  const int index = skeleton_->Find(name);
  return index < 0 ? nullptr : &bones_[index];
}

BoneTransform* Pose::Find(std::string_view name) {
  return const_cast<BoneTransform*>(static_cast<const Pose&>(*this).Find(name));
}

void Pose::BlendTowards(const Pose& other, float weight, const std::vector<float>* mask) {
  if (weight <= 0.0f) return;
  const int count = std::min(Size(), other.Size());
  for (int i = 0; i < count; ++i) {
    // The mask needs an entry for every bone blended; weight 0.5 with a mask of 0.5 mixes in a
    // quarter.
    const float w = mask != nullptr ? weight * (*mask)[i] : weight;
    if (w > 0.0f) bones_[i] = BoneTransform::Mix(bones_[i], other.bones_[i], w);
  }
}

std::vector<glm::mat4> Pose::WorldMatrices(const glm::mat4& root) const {
  std::vector<glm::mat4> world(bones_.size());
  for (int i = 0; i < Size(); ++i) {
    const int parent = skeleton_->Bones()[i].parent;
    // The parent's matrix is already finished here because parents come first.
    world[i] = (parent < 0 ? root : world[parent]) * bones_[i].Matrix();
  }
  return world;
}

}  // namespace engine
