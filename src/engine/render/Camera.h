#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>

namespace engine {

/// Where the world is seen from. Either set position, target and lens, or give the view and
/// projection matrices outright (a camera director that animates its own matrices).
struct Camera {
  glm::vec3 position{0.0f, 10.0f, 10.0f};
  glm::vec3 target{0.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  float fovYDegrees = 40.0f;
  bool orthographic = false;
  /// Height of the view in world units when orthographic.
  float orthoHeight = 10.0f;
  float nearPlane = 0.1f;
  float farPlane = 200.0f;
  std::optional<glm::mat4> view;
  std::optional<glm::mat4> projection;
  /// Normalised rectangle of the output (x, y from the top-left, width, height).
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  /// Pixel position of a world point in an output of `outputSize` pixels (origin top-left),
  /// with z the depth in 0..1; nothing when the point lies behind the camera.
  std::optional<glm::vec3> WorldToPixel(glm::vec3 world, glm::vec2 outputSize) const;
};

}  // namespace engine
