#pragma once

#include <glm/geometric.hpp>

#include "engine/camera/SceneCamera.h"
#include "engine/core/Maths.h"
#include "engine/scene/Transform.h"

namespace support {

/// The stick a player holds to walk along `way` on the floor: full tilt in that direction as
/// the screen shows it (the stick's up is the main camera's forward, flattened, its right the
/// camera's right), and at rest for no way at all.
inline engine::Vec2 StickAlong(engine::World& world, engine::Vec3 way) {
  engine::Vec3 forward = engine::kForward;
  engine::Vec3 right = engine::kRight;
  if (engine::SceneCamera* camera = engine::SceneCamera::Main(world)) {
    forward = camera->transform().forward();
    right = camera->transform().right();
  }
  forward.y = 0;
  right.y = 0;
  way.y = 0;
  engine::Vec2 stick{glm::dot(way, glm::normalize(right)), glm::dot(way, glm::normalize(forward))};
  float length = glm::length(stick);
  return length > 0 ? stick / length : engine::Vec2(0, 0);
}

/// The stick a player holds to walk from `from` towards `to` on the floor: full tilt along the
/// way, and at rest once within `near`.
inline engine::Vec2 StickToward(engine::World& world, engine::Vec3 from, engine::Vec3 to, float near = 0.3f) {
  engine::Vec3 way{to.x - from.x, 0, to.z - from.z};
  if (glm::length(way) <= near) return {0, 0};
  return StickAlong(world, way);
}

}  // namespace support
