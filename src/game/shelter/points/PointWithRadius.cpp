/*
 * Draws a random angle and distance around the point and turns them into a world position at the
 * point's own height.
 */
#include "game/shelter/points/PointWithRadius.h"

#include <cmath>

#include "engine/scene/World.h"

namespace game {

engine::Vec3 PointWithRadius::GetRandomPointInZone() {
  engine::Random& random = world().random;
  float angle = glm::radians(random.Range(Fill.x, Fill.y));
  // With Radius 4 and Height 0.5 to 1 the distance lies between 2 and 4.
  float distance = random.Range(Height.x * Radius, Height.y * Radius);
  return transform().position() + engine::Vec3(distance * std::cos(angle), 0, distance * std::sin(angle));
}

void PointWithRadius::Describe(engine::Schema<PointWithRadius>& point) {
  point.Base<Point>()
      .Field("Radius", &PointWithRadius::Radius)
      .Field("Height", &PointWithRadius::Height)
      .Field("Fill", &PointWithRadius::Fill);
}

}  // namespace game
