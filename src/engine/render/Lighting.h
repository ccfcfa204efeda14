#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// The one directional light. Its shadow covers a square of `shadowExtent` world units around
/// `shadowCentre`, which a camera director keeps over what the player sees.
struct SunLight {
  glm::vec3 direction{-0.4f, -1.0f, -0.3f};  // the way the light travels
  glm::vec3 colour{1.0f, 0.95f, 0.85f};
  float intensity = 1.0f;
  bool castsShadows = true;
  /// 0 leaves shadowed ground fully lit, 1 leaves it to ambient light alone.
  float shadowStrength = 0.6f;
  glm::vec3 shadowCentre{0.0f};
  float shadowExtent = 30.0f;
};

/// Light from the sky above and bounced from the ground below, blended by a surface's facing.
struct Ambient {
  glm::vec3 sky{0.6f, 0.65f, 0.75f};
  glm::vec3 ground{0.4f, 0.35f, 0.3f};
  float intensity = 0.55f;
};

/// Distance haze towards `colour` between `start` and `end` (world units from the camera).
struct Fog {
  bool enabled = false;
  glm::vec3 colour{0.8f, 0.85f, 0.9f};
  float start = 30.0f;
  float end = 80.0f;
};

}  // namespace engine
