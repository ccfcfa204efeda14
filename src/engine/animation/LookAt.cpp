/*
 * Turns a bone towards a world-space point by working out the turn in world space and converting
 * the result back to the parent's space. Apply finds the parent's world matrix from the pose and
 * writes Solve's rotation back; degenerate input leaves the animated rotation unchanged.
 */
#include "engine/animation/LookAt.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::quat LookAt::Solve(const glm::mat4& parentWorld, const BoneTransform& local,
                        const glm::vec3& target) const {
  // Written as negated comparisons so that NaN is rejected along with zero and negative values.
  if (!(weight > 0.0f) || !(maxAngle > 0.0f)) return local.rotation;
  // The parent's rotation without its scale, so a tall or wide character turns the same.
  glm::mat3 basis(parentWorld);
  for (int axis = 0; axis < 3; ++axis) {
    const float length = glm::length(basis[axis]);
    if (!(length > 0.0f)) return local.rotation;
    basis[axis] /= length;
  }
  const glm::quat parentRotation = glm::normalize(glm::quat_cast(basis));
  const glm::vec3 origin = glm::vec3(parentWorld * glm::vec4(local.translation, 1.0f));
  const glm::vec3 toTarget = target - origin;
  if (!(glm::length(toTarget) > 1e-5f)) return local.rotation;

  const glm::quat worldRotation = parentRotation * local.rotation;
  const glm::vec3 facing = glm::normalize(worldRotation * forward);
  const glm::vec3 wanted = glm::normalize(toTarget);
  const float cosine = std::clamp(glm::dot(facing, wanted), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  if (angle < 1e-5f) return local.rotation;
  glm::vec3 axis = glm::cross(facing, wanted);
  if (glm::length(axis) < 1e-6f) {
    // Straight behind: turn about the bone's own up.
    axis = worldRotation * glm::vec3(0.0f, 1.0f, 0.0f);
  }
  axis = glm::normalize(axis);
  // The limit applies before the weight: a target 90 degrees away with a limit of 60 and a weight
  // of 0.5 turns the bone by 30.
  const float turn = std::min(angle, maxAngle) * std::min(weight, 1.0f);
  const glm::quat delta = glm::angleAxis(turn, axis);
  return glm::normalize(glm::inverse(parentRotation) * delta * worldRotation);
}

void LookAt::Apply(Pose& pose, int bone, const glm::mat4& model, const glm::vec3& target) const {
  if (bone < 0 || bone >= pose.Size() || pose.GetSkeleton() == nullptr) return;
  const int parent = pose.GetSkeleton()->Bones()[bone].parent;
  // Uses the pose as it stands now, so when several bones are turned, parents must go before their
  // children.
  const glm::mat4 parentWorld = parent < 0 ? model : pose.WorldMatrices(model)[parent];
  pose[bone].rotation = Solve(parentWorld, pose[bone], target);
}

}  // namespace engine
