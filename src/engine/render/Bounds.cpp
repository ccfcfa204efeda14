/*
 * Grows axis-aligned boxes, using the `empty` flag so that the initial zeros never count as a
 * point.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::Extend(glm::vec3 point) {
  if (empty) {
    min = max = point;
    empty = false;
    return;
  }
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Extend(const Bounds& other) {
  if (other.empty) return;
  Extend(other.min);
  Extend(other.max);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
  Bounds result;
  if (empty) return result;
  // Each bit of `corner` picks max over min on one axis: 5 (binary 101) is max.x, min.y, max.z.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 p{(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                      (corner & 4) ? max.z : min.z};
    result.Extend(glm::vec3(matrix * glm::vec4(p, 1.0f)));
  }
  return result;
}

}  // namespace engine
