#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/BoneTransform.h"
#include "engine/animation/Pose.h"

namespace engine {

/// Turns a head or neck towards a point in the world, on top of whatever the clip did: by
/// `weight` of the way, and never more than `maxAngle` radians away from the animated
/// direction, so a visitor glances at the player rather than twisting round.
class LookAt {
 public:
  float weight = 1.0f;
  float maxAngle = glm::radians(60.0f);
  /// The direction the bone faces in its own space.
  glm::vec3 forward{0.0f, 0.0f, 1.0f};

  /// The bone's new local rotation, given its parent's world matrix and its animated local
  /// transform. A target at the bone itself leaves the rotation as it was.
  glm::quat Solve(const glm::mat4& parentWorld, const BoneTransform& local, const glm::vec3& target) const;

  /// Turns `bone` of an animated pose in place, with `model` placing the skeleton in the world.
  void Apply(Pose& pose, int bone, const glm::mat4& model, const glm::vec3& target) const;
};

}  // namespace engine
