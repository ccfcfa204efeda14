#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/BodyId.h"

namespace engine {

/// Where a ray met a body: the point, the surface normal there and the distance from the
/// ray's origin.
struct RayHit {
  BodyId body;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

/// Whether a query also sees trigger bodies.
enum class QueryTriggers : bool { Ignore, Include };

}  // namespace engine
