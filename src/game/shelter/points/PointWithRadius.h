#pragma once

#include "engine/core/Maths.h"
#include "game/shelter/points/Point.h"

namespace game {

/// An area around a point: a ring sector between `Height.x` and `Height.y` times `Radius`,
/// over the angles `Fill.x` to `Fill.y` in degrees, where spawned bots are placed.
class PointWithRadius : public Point {
 public:
  float Radius = 0;
  engine::Vec2 Height{0, 1};
  engine::Vec2 Fill{0, 360};

  engine::Vec3 GetRandomPointInZone();

  static void Describe(engine::Schema<PointWithRadius>& point);
};

}  // namespace game
