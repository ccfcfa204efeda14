#pragma once

#include <vector>

#include "engine/core/Maths.h"

namespace engine {
class Random;
}

namespace game {

/// Vector shortcuts: one component replaced, and points on a circle in the XY plane.
class Vector_PLUS {
 public:
  static engine::Vec3 WithX(engine::Vec3 v, float x) { return {x, v.y, v.z}; }
  static engine::Vec3 WithY(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
  static engine::Vec3 WithZ(engine::Vec3 v, float z) { return {v.x, v.y, z}; }
  /// `n` points evenly round a circle of radius `r`, from +x towards +y, turned by `rotation`.
  static std::vector<engine::Vec3> GenerateCirclePoints(int n, float r, engine::Quat rotation);
  /// A point on a circle of radius `R` in the XY plane at a uniformly drawn angle.
  static engine::Vec3 RandomPointOnCircle(engine::Random& random, float R);
};

}  // namespace game
