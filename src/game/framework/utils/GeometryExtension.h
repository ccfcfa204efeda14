#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace game {

/// Component-wise helpers for 3D vectors.
class GeometryExtension {
 public:
  /// True when the squared distance is below `precision`.
  static bool IsEqual(const glm::vec3& a, const glm::vec3& b, float precision) {
    glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < precision;
  }
  static glm::vec3 Abs(const glm::vec3& v) { return glm::abs(v); }
  static glm::vec3 Inversed(const glm::vec3& v) { return glm::vec3(1.0f / v.x, 1.0f / v.y, 1.0f / v.z); }
  static glm::vec3 Negative(const glm::vec3& v) { return -v; }
};

}  // namespace game
