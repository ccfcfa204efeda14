/*
 * Builds a bone's matrix from its separate parts and blends two transforms part by part, handing
 * the rotation to SlerpShortest.
 */
#include "engine/animation/BoneTransform.h"

#include <cmath>

namespace engine {

glm::mat4 BoneTransform::Matrix() const {
  glm::mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns equals rotation times scale, so a point is scaled along the bone's own
  // axes before it is turned and moved.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(translation, 1.0f);
  return m;
}

BoneTransform BoneTransform::Mix(const BoneTransform& from, const BoneTransform& to, float t) {
  if (t <= 0.0f) return from;
  if (t >= 1.0f) return to;
  BoneTransform out;
  out.translation = glm::mix(from.translation, to.translation, t);
  out.rotation = SlerpShortest(from.rotation, to.rotation, t);
  out.scale = glm::mix(from.scale, to.scale, t);
  return out;
}

glm::quat SlerpShortest(const glm::quat& from, const glm::quat& to, float t) {
  glm::quat target = to;
  float cosine = glm::dot(from, to);
  if (cosine < 0.0f) {
    // A quaternion and its negative are the same rotation, so flipping one picks the shorter arc.
    target = -to;
    cosine = -cosine;
  }
  // Nearly equal rotations: a normalised lerp avoids dividing by a vanishing sine.
  if (cosine > 0.9995f) return glm::normalize(from * (1.0f - t) + target * t);
  const float angle = std::acos(cosine);
  const float sine = std::sin(angle);
  const float a = std::sin((1.0f - t) * angle) / sine;
  const float b = std::sin(t * angle) / sine;
  return glm::normalize(from * a + target * b);
}

}  // namespace engine
