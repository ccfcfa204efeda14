/*
 * Checks the rotation that turns a head bone towards a world-space target, first through Solve
 * alone and then through Apply on a whole pose. Both tests take local +z as the way the head faces
 * and carry it into world space to measure the result. Parents that are turned, moved or scaled
 * show whether the target is brought into the right space.
 */
#include "engine/animation/LookAt.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN, so
// it is clamped. Neither vector may have zero length.
float DegreesBetween(glm::vec3 a, glm::vec3 b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

TEST(LookAt, TurnsTheHeadTowardsTheTargetWithinItsLimitAndWeight) {
  // The parent faces +x (turned 90 degrees about y) and is scaled, as a wide body would be.
  const glm::mat4 parent = glm::scale(
      glm::rotate(glm::translate(glm::mat4(1.0f), {1, 1, 0}), glm::radians(90.0f), glm::vec3(0, 1, 0)),
      glm::vec3(1.3f));
  BoneTransform head;
  head.translation = {0, 0.5f, 0};
  const glm::vec3 origin = glm::vec3(parent * glm::vec4(head.translation, 1));
  // The parent's turn without its scale of 1.3, since a quaternion carries rotation alone. It
  // takes +z to +x, the starting direction in the cases below.
  const glm::quat parentRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  auto facing = [&](const glm::quat& local) { return parentRotation * local * glm::vec3(0, 0, 1); };

  struct Case {
    glm::vec3 target;
    float weight, maxAngle, expectedDegreesFromStart;
  };
  const Case cases[] = {
      {origin + glm::vec3(1, 0, 1), 1.0f, 90.0f, 45.0f},  // within reach: look right at it
      {origin + glm::vec3(0, 0, 1), 1.0f, 30.0f, 30.0f},  // 90 degrees away: stop at the limit
      {origin + glm::vec3(1, 0, 1), 0.5f, 90.0f, 22.5f},  // half weight: half way
      {origin + glm::vec3(0, 0, 0), 1.0f, 90.0f, 0.0f},   // at the head itself: unchanged
      {origin + glm::vec3(1, 0, 0), 1.0f, 90.0f, 0.0f},   // already looking there
  };
  for (const Case& c : cases) {
    LookAt look;
    look.weight = c.weight;
    look.maxAngle = glm::radians(c.maxAngle);
    const glm::quat solved = look.Solve(parent, head, c.target);
    EXPECT_NEAR(DegreesBetween(facing(solved), {1, 0, 0}), c.expectedDegreesFromStart, 0.05f);
    // The cases that expect no turn are left out: their angles would be equal, and the target at
    // the head itself gives a zero vector that can't be normalized.
    if (c.expectedDegreesFromStart > 0.0f) {
      EXPECT_LT(DegreesBetween(facing(solved), c.target - origin),
                DegreesBetween({1, 0, 0}, c.target - origin))
          << "turned towards the target, not away";
    }
  }
}

TEST(LookAt, AppliedToAPoseTheHeadFacesTheTargetThroughItsAnimatedParents) {
  Skeleton skeleton;
  skeleton.AddBone("root", "", BoneTransform{});
  BoneTransform spine;
  spine.translation = {0, 1, 0};
  spine.rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
  skeleton.AddBone("spine", "root", spine);
  BoneTransform neck;
  neck.translation = {0, 0.5f, 0};
  const int head = skeleton.AddBone("head", "spine", neck);
  Pose pose(skeleton);
  const glm::mat4 model = glm::translate(glm::mat4(1.0f), {10, 0, 0});
  // The head sits at (10, 1.5, 0): 10 from the model, 1 from the spine and 0.5 from the neck. The
  // target is therefore straight along +z, while the turned spine starts the head facing -x.
  const glm::vec3 target{10, 1.5f, 5};
  LookAt look;
  look.maxAngle = glm::radians(180.0f);
  look.Apply(pose, head, model, target);
  const glm::mat4 world = pose.WorldMatrices(model)[head];
  const glm::vec3 facing = glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0)));
  EXPECT_NEAR(glm::dot(facing, glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
