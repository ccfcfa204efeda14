#include "autoplay/Route.h"

#include <glm/geometric.hpp>

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "support/Steering.h"

namespace autoplay {

namespace {
/// A corner closer than this counts as reached.
constexpr float kReached = 0.4f;

float FloorDistance(engine::Vec3 a, engine::Vec3 b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}
}  // namespace

engine::Vec2 StickOnRoute(engine::World& world, engine::Vec3 from, engine::Vec3 to, float near) {
  auto* navigation = world.FindSystem<engine::NavigationSystem>();
  if (navigation != nullptr && !navigation->mesh().Empty()) {
    engine::NavPath route = navigation->mesh().FindPath(from, to);
    // The last corner is the target snapped to the floor: the last leg heads for the target itself.
    for (size_t i = 0; i + 1 < route.corners.size(); ++i) {
      engine::Vec3 corner = route.corners[i];
      if (FloorDistance(corner, from) > kReached) return support::StickAlong(world, corner - from);
    }
  }
  return support::StickToward(world, from, to, near);
}

}  // namespace autoplay
