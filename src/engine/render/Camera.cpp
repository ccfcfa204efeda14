/*
 * Supplies view and projection matrices, where an explicit matrix overrides the camera's other
 * settings, and uses both to map world points to pixels.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

glm::mat4 Camera::ViewMatrix() const {
  if (view) return *view;
  return glm::lookAt(position, target, up);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  if (projection) return *projection;
  // A zero or negative aspect would give an unusable projection.
  aspect = aspect > 0.0f ? aspect : 1.0f;
  if (orthographic) {
    const float h = orthoHeight * 0.5f;
    return glm::ortho(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
  }
  return glm::perspective(glm::radians(std::clamp(fovYDegrees, 1.0f, 179.0f)), aspect, nearPlane, farPlane);
}

std::optional<glm::vec3> Camera::WorldToPixel(glm::vec3 world, glm::vec2 outputSize) const {
  const glm::vec2 origin = glm::vec2(viewport.x, viewport.y) * outputSize;
  const glm::vec2 size = glm::vec2(viewport.z, viewport.w) * outputSize;
  const glm::vec4 clip =
      ProjectionMatrix(size.y > 0.0f ? size.x / size.y : 1.0f) * ViewMatrix() * glm::vec4(world, 1.0f);
  // At or behind the eye plane, dividing by w would blow up or mirror the point.
  if (clip.w <= 1e-6f) return std::nullopt;
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  // Pixel y grows downwards, so ndc.y of 1 maps to the viewport's origin.y and -1 to origin.y +
  // size.y.
  return glm::vec3(origin.x + (ndc.x * 0.5f + 0.5f) * size.x, origin.y + (0.5f - ndc.y * 0.5f) * size.y,
                   ndc.z * 0.5f + 0.5f);
}

}  // namespace engine
