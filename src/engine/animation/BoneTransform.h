#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// One bone's local transform relative to its parent: translation, rotation and scale, kept
/// apart so that poses blend without the shear a matrix blend would bring.
struct BoneTransform {
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  glm::mat4 Matrix() const;

  /// Linear for translation and scale, spherical the short way round for rotation.
  static BoneTransform Mix(const BoneTransform& from, const BoneTransform& to, float t);
};

/// Spherical interpolation that always takes the shorter arc, whatever the signs of the inputs.
glm::quat SlerpShortest(const glm::quat& from, const glm::quat& to, float t);

}  // namespace engine
