/*
 * Boots the Demo scene and compares positions before and after stepping: the stick must move the
 * player up to the wall, and the visitor must walk unaided on the navigation mesh.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavigationSystem.h"
#include "support/GameFixture.h"

namespace {

using FirstFloor = support::GameFixture;

TEST_F(FirstFloor, ThePlayerWalksWithTheStickAndStopsAtTheWall) {
  BootShipped("Demo");
  engine::Object& player = Find("Player");
  float startZ = player.transform().position().z;
  Stick({0, 1});
  Step(4);
  float z = player.transform().position().z;
  EXPECT_GT(z, startZ + 4);
  // The middle wall stands at z = 0 across the player's way; the capsule stops in front of it.
  EXPECT_LT(z, -0.3f);
  Stick({0, 0});
  Step(0.5);
  EXPECT_NEAR(player.transform().position().z, z, 0.05f);
}

TEST_F(FirstFloor, TheVisitorWalksItsRoundsOnTheNavigationMesh) {
  BootShipped("Demo");
  engine::Object& visitor = Find("Visitor");
  engine::Vec3 start = visitor.transform().position();
  Step(6);
  engine::Vec3 later = visitor.transform().position();
  // This is the straight distance from the start, not the path walked, so a round that has come
  // back by now would fail.
  EXPECT_GT(glm::length(later - start), 5);
  EXPECT_TRUE(visitor.GetComponent<engine::NavAgent>()->isOnNavMesh());
}

}  // namespace
