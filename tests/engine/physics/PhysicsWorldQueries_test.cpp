/*
 * Checks what PhysicsWorld answers between steps: which bodies a sphere overlaps, and what a ray
 * hits first or along its whole length. The tests place or change bodies and query without
 * stepping in between, so the answers must come from the current poses, flags and filters.
 * Comparing whole id lists also fixes the order, by id for overlaps and by distance for rays.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using PhysicsWorldQueries = PhysicsScene;

TEST_F(PhysicsWorldQueries, OverlapSphereSeesChangesMadeSinceTheLastStep) {
  world.Step(kStep);
  const std::uint32_t kFloorLayer = 1;
  const std::uint32_t notFloor = ~(1u << kFloorLayer);
  // A sphere of radius 0.5 at height 0.5 just touches the floor's top, so the floor gets a layer
  // that the mask can leave out of this borderline case.
  world.SetCollisionFilter(floor, kFloorLayer, kAllLayers);
  const BodyId crate = world.CreateBody(Box({2, 0.5f, 0}, {0.25f, 0.25f, 0.25f}, BodyKind::Dynamic));
  const BodyId zone = world.CreateBody(Trigger(Sphere({2, 1, 1}, 0.5f)));
  EXPECT_EQ(world.OverlapSphere({2, 0.5f, 0.5f}, 0.5f, notFloor), (std::vector<BodyId>{crate, zone}));
  EXPECT_EQ(world.OverlapSphere({2, 0.5f, 0.5f}, 0.5f, notFloor, QueryTriggers::Ignore),
            (std::vector<BodyId>{crate}));
  // Lowered to 0.1 and without a mask, the sphere takes in the floor. The zone's centre is now
  // 1.03 m away, more than the two radii together, so it drops out.
  EXPECT_EQ(world.OverlapSphere({2, 0.1f, 0.5f}, 0.5f), (std::vector<BodyId>{floor, crate}));

  const glm::vec3 away{-5, 0.5f, 0};
  world.SetPose(crate, {away});
  EXPECT_EQ(world.OverlapSphere(away, 0.1f, notFloor), (std::vector<BodyId>{crate}));
  EXPECT_EQ(world.OverlapSphere({2, 0.5f, 0.5f}, 0.5f, notFloor), (std::vector<BodyId>{zone}));
  world.SetEnabled(crate, false);
  // This sphere reaches down only to 0.4, so the floor needs no masking here.
  EXPECT_TRUE(world.OverlapSphere(away, 0.1f).empty());
  world.SetEnabled(crate, true);
  EXPECT_EQ(world.OverlapSphere(away, 0.1f), (std::vector<BodyId>{crate}));
  world.DestroyBody(crate);
  EXPECT_TRUE(world.OverlapSphere(away, 0.1f).empty());
}

TEST_F(PhysicsWorldQueries, RaycastFirstGivesTheNearestSurface) {
  const BodyId near = world.CreateBody(Box({0, 1, 3}, {1, 1, 0.5f}));
  world.CreateBody(Box({0, 1, 6}, {1, 1, 0.5f}));
  // The direction has length 2, but distances still come out in metres: the near face is at 3 -
  // 0.5 = 2.5, not 1.25.
  const auto hit = world.RaycastFirst({0, 1, 0}, {0, 0, 2}, 10);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, near);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 2.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

  // A limit of 2.4 ends just short of that face.
  EXPECT_FALSE(world.RaycastFirst({0, 1, 0}, {0, 0, 1}, 2.4f).has_value());
  // A zero direction points nowhere and gives no hit.
  EXPECT_FALSE(world.RaycastFirst({0, 1, 0}, {0, 0, 0}, 10).has_value());
  const auto down = world.RaycastFirst({5, 5, 5}, {0, -1, 0}, 10);
  ASSERT_TRUE(down.has_value());
  EXPECT_EQ(down->body, floor);
  EXPECT_NEAR(down->normal.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsWorldQueries, RaycastAllOrdersByDistanceAndHonoursMaskTriggersAndLimit) {
  std::vector<BodyId> posts;
  for (int i = 1; i <= 4; ++i) {
    BodyDesc post = Box({0, 1, 2.0f * static_cast<float>(i)}, {0.5f, 1, 0.25f});
    // Post i sits on layer i, so bit 2 in a mask selects posts[1] and bit 4 selects posts[3], the
    // only trigger.
    post.layer = static_cast<std::uint32_t>(i);
    post.isTrigger = i == 4;
    posts.push_back(world.CreateBody(post));
  }
  // A compound crossed through two of its parts still counts once.
  BodyDesc pair;
  pair.shape.kind = ShapeKind::Compound;
  pair.parts = {{Shape::Sphere(0.3f), {0, 0, -0.5f}}, {Shape::Sphere(0.3f), {0, 0, 0.5f}}};
  pair.pose.position = {0, 1, 11};
  const BodyId twins = world.CreateBody(pair);

  auto bodies = [](const std::vector<RayHit>& hits) {
    std::vector<BodyId> out;
    for (const RayHit& hit : hits) out.push_back(hit.body);
    return out;
  };
  const glm::vec3 origin{0, 1, 0};
  const glm::vec3 ahead{0, 0, 1};
  const auto all = world.RaycastAll(origin, ahead, 20);
  EXPECT_EQ(bodies(all), (std::vector<BodyId>{posts[0], posts[1], posts[2], posts[3], twins}));
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].distance, all[i].distance);
  // The nearer part's centre is at 11 - 0.5 = 10.5, less its radius of 0.3.
  EXPECT_NEAR(all.back().distance, 10.2f, 1e-3f);

  EXPECT_EQ(bodies(world.RaycastAll(origin, ahead, 20, (1u << 2) | (1u << 4))),
            (std::vector<BodyId>{posts[1], posts[3]}));
  EXPECT_EQ(bodies(world.RaycastAll(origin, ahead, 20, (1u << 2) | (1u << 4), 10, QueryTriggers::Ignore)),
            (std::vector<BodyId>{posts[1]}));
  // The limit on the number of hits keeps the nearest ones.
  EXPECT_EQ(bodies(world.RaycastAll(origin, ahead, 20, kAllLayers, 2)),
            (std::vector<BodyId>{posts[0], posts[1]}));
  // The second post's face is at 3.75 and the third's at 5.75, beyond a range of 5.
  EXPECT_EQ(bodies(world.RaycastAll(origin, ahead, 5)), (std::vector<BodyId>{posts[0], posts[1]}));
}

}  // namespace engine
