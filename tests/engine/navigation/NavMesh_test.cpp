/*
 * Builds navigation meshes from small hand-placed scenes and checks paths, raycasts, snapping,
 * on-mesh tests and debug triangles against answers that follow from the geometry. Each test fills
 * a NavMeshInput and hands it to Build. After edits the same input goes to Update, and LastBuild
 * and Revision then show how much was redone. Expected mesh borders lie about 0.35 m away from
 * walls and floor edges.
 */
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/navigation/NavScenes.h"
#include "support/ExpectLog.h"

namespace engine {

namespace {

using test::AddBlock;
using test::AddFloor;

// A wall across the middle of a 20 m floor, from x = -6 to 6 along z = 0.
NavMeshInput WallAcross() {
  NavMeshInput input;
  AddFloor(input, 10.0f);
  AddBlock(input, {-6.0f, -0.1f}, {6.0f, 0.1f});
  return input;
}

}  // namespace

TEST(NavMesh, PathGoesRoundAWallAndQueriesSeeIt) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(WallAcross()));

  NavPath path = mesh.FindPath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f});
  ASSERT_TRUE(path.Found());
  EXPECT_TRUE(path.complete);
  EXPECT_NEAR(path.corners.front().z, -5.0f, 0.05f);
  EXPECT_NEAR(path.corners.back().z, 5.0f, 0.05f);
  // Past either end of the wall, and never closer to it than about the walker's radius.
  bool pastTheEnd = false;
  for (glm::vec3 corner : path.corners) {
    pastTheEnd |= std::abs(corner.x) >= 6.0f;
    // Offset from the corner to the wall's rectangle, zero on an axis where the corner is within
    // its span. A corner at (6.35, 0) gives (0.35, 0), length 0.35, and passes; one at (3, 0)
    // gives 0 and fails.
    glm::vec2 outside{std::max(std::abs(corner.x) - 6.0f, 0.0f), std::max(std::abs(corner.z) - 0.1f, 0.0f)};
    EXPECT_GE(glm::length(outside), 0.3f) << corner.x << ", " << corner.z;
  }
  EXPECT_TRUE(pastTheEnd);
  // Two legs to a point just past the wall's end are each hypot(6.3, 5) = 8.04 m, so the path must
  // exceed about 15.6 m. The straight line through the wall would be 10 m.
  EXPECT_GT(path.Length(), 2.0f * std::hypot(6.3f, 5.0f) - 0.5f);

  NavRaycastHit hit = mesh.Raycast({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f});
  EXPECT_TRUE(hit.hit);
  // The ray stops at the mesh border, not at the wall itself: the near face at z = -0.1 less a
  // margin of 0.35 gives -0.45.
  EXPECT_NEAR(hit.point.z, -0.1f - 0.35f, 0.2f);
  EXPECT_LT(hit.normal.z, -0.9f);
  // At x = -8 the line runs 2 m past the wall's end, so nothing stops it.
  EXPECT_FALSE(mesh.Raycast({-8.0f, 0.0f, -5.0f}, {-8.0f, 0.0f, 5.0f}).hit);

  EXPECT_TRUE(mesh.IsOnMesh({3.0f, 0.0f, 3.0f}));
  EXPECT_FALSE(mesh.IsOnMesh({3.0f, 0.0f, 0.0f}));
  // Height counts too: the same spot 1 m above the floor is not on the mesh.
  EXPECT_FALSE(mesh.IsOnMesh({3.0f, 1.0f, 3.0f}));
  EXPECT_FALSE(mesh.IsOnMesh({30.0f, 0.0f, 3.0f}));

  std::optional<glm::vec3> snapped = mesh.NearestPoint({3.0f, 0.0f, 0.05f});
  ASSERT_TRUE(snapped);
  // The point lies in the blocked strip and may snap to either side of the wall, hence the
  // absolute value.
  EXPECT_NEAR(std::abs(snapped->z), 0.45f, 0.2f);
  // 20 m beyond the floor's edge nothing is near enough to snap to, and the result is empty.
  EXPECT_FALSE(mesh.NearestPoint({30.0f, 0.0f, 3.0f}));

  // The debug triangles cover the floor less the wall and the margins.
  std::vector<glm::vec3> triangles = mesh.DebugTriangles();
  // The loop below reads three points at a time and would run past the end on a partial triangle.
  ASSERT_EQ(triangles.size() % 3, 0u);
  float area = 0.0f;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    area += glm::length(glm::cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i])) * 0.5f;
  }
  // The 20 m floor loses 0.35 m on each side, and the 12 by 0.2 wall grows by as much to 12.7 by
  // 0.9: 372.49 - 11.43 = 361.06. The 3% leeway is about 10.8, so a mesh that ignored the wall
  // would still fail.
  float expected = 19.3f * 19.3f - 12.7f * 0.9f;
  EXPECT_NEAR(area, expected, expected * 0.03f);
}

TEST(NavMesh, TurnedAndMirroredShapesStillCount) {
  NavMeshInput input;
  // Scaling x by -1 gives the matrix a negative determinant, which reverses the winding of the
  // box's faces; its top must still count as floor.
  glm::mat4 mirrored = glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, -0.1f, 0.0f}), {-1.0f, 1.0f, 1.0f});
  input.AddFloorBox(mirrored, {10.0f, 0.1f, 10.0f});
  glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 1.0f, 0.0f}), glm::radians(45.0f),
                                 glm::vec3(0.0f, 1.0f, 0.0f));
  input.AddObstacle(turned, {2.0f, 1.0f, 2.0f});
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(input));
  EXPECT_TRUE(mesh.IsOnMesh({8.0f, 0.0f, 8.0f}));
  // The turned block's corner reaches 2.83 m along x, further than an unturned one would.
  EXPECT_FALSE(mesh.IsOnMesh({2.5f, 0.0f, 0.0f}));
  // The turned block ends where |x| + |z| = 2.83, which leaves this point about 1.5 m clear.
  EXPECT_TRUE(mesh.IsOnMesh({2.5f, 0.0f, 2.5f}));
}

TEST(NavMesh, RampsAreWalkedWithOrWithoutHeightDetail) {
  for (bool detail : {false, true}) {
    SCOPED_TRACE(detail);
    NavMeshInput input;
    input.settings.heightDetail = detail;
    // Rising 2 m over 8 m along x.
    std::vector<glm::vec3> ramp = {
        {-4.0f, 0.0f, -2.0f}, {4.0f, 2.0f, -2.0f}, {4.0f, 2.0f, 2.0f}, {-4.0f, 0.0f, 2.0f}};
    // The winding makes the normals point up: for 0, 2, 1 the edge product is (-8, 32, 0).
    input.AddFloorMesh(glm::mat4(1.0f), ramp, {0, 2, 1, 0, 3, 2});
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input));
    // The ramp's height is (x + 4) / 4: 1 at x = 0, 0.25 at -3 and 1.75 at 3.
    EXPECT_TRUE(mesh.IsOnMesh({0.0f, 1.0f, 0.0f}, 0.15f));
    EXPECT_FALSE(mesh.IsOnMesh({0.0f, 0.0f, 0.0f}, 0.15f));
    NavPath path = mesh.FindPath({-3.0f, 0.25f, 0.0f}, {3.0f, 1.75f, 0.0f});
    ASSERT_TRUE(path.complete);
    EXPECT_NEAR(path.corners.back().y, 1.75f, 0.15f);
    EXPECT_FALSE(mesh.DebugTriangles().empty());
  }
}

TEST(NavMesh, FloorMeshesAreWalkedAndBadOnesRefused) {
  NavMeshInput input;
  std::vector<glm::vec3> quad = {
      {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}};
  input.AddFloorMesh(glm::mat4(1.0f), quad, {0, 2, 1, 0, 3, 2});
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(input));
  EXPECT_TRUE(mesh.IsOnMesh({0.0f, 0.0f, 0.0f}));

  // Both errors are announced before the calls that log them. Two indices make no whole triangle,
  // and index 4 is past the last valid one, 3; each call returns 0 instead of a shape id.
  support::ExpectLog::Error("three indices per triangle");
  support::ExpectLog::Error("past its 4 vertices");
  EXPECT_EQ(input.AddFloorMesh(glm::mat4(1.0f), quad, {0, 1}), 0u);
  EXPECT_EQ(input.AddFloorMesh(glm::mat4(1.0f), quad, {0, 1, 4}), 0u);
}

TEST(NavMesh, ChangesRebuildOnlyTheTilesTheyTouch) {
  NavMeshInput input;
  AddFloor(input, 20.0f);
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(input));
  const int total = mesh.LastBuild().tilesTotal;
  // Enough tiles that rebuilding four at most is clearly a partial rebuild.
  ASSERT_GT(total, 9);
  std::uint64_t revision = mesh.Revision();
  EXPECT_TRUE(mesh.IsOnMesh({5.0f, 0.0f, 5.0f}));

  NavShapeId block = AddBlock(input, {4.0f, 4.0f}, {6.0f, 6.0f});
  ASSERT_TRUE(mesh.Update(input));
  EXPECT_FALSE(mesh.LastBuild().full);
  EXPECT_GE(mesh.LastBuild().tilesBuilt, 1);
  // A block lying across a tile corner touches four tiles.
  EXPECT_LE(mesh.LastBuild().tilesBuilt, 4);
  EXPECT_GT(mesh.Revision(), revision);
  EXPECT_FALSE(mesh.IsOnMesh({5.0f, 0.0f, 5.0f}));

  // Moving it frees the old place and blocks the new one.
  input.SetTransform(block, glm::translate(glm::mat4(1.0f), {-5.0f, 1.25f, -5.0f}));
  ASSERT_TRUE(mesh.Update(input));
  EXPECT_TRUE(mesh.IsOnMesh({5.0f, 0.0f, 5.0f}));
  EXPECT_FALSE(mesh.IsOnMesh({-5.0f, 0.0f, -5.0f}));

  // Nothing changed: nothing rebuilt, and the revision stays.
  revision = mesh.Revision();
  ASSERT_TRUE(mesh.Update(input));
  EXPECT_EQ(mesh.LastBuild().tilesBuilt, 0);
  EXPECT_EQ(mesh.Revision(), revision);

  // A floor beyond the grid needs a new grid.
  AddFloor(input, 5.0f, {30.0f, 0.0f});
  ASSERT_TRUE(mesh.Update(input));
  // The old floor ended at x = 20 and the new one spans 25 to 35.
  EXPECT_TRUE(mesh.LastBuild().full);
  EXPECT_TRUE(mesh.IsOnMesh({30.0f, 0.0f, 0.0f}));

  input.Clear();
  // With no shapes left Update returns false and also empties the mesh, so later queries can't
  // answer from the old floor.
  EXPECT_FALSE(mesh.Update(input));
  EXPECT_TRUE(mesh.Empty());
  EXPECT_FALSE(mesh.FindPath({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}).Found());
}

TEST(NavMesh, UnreachableTargetGivesAPartialPathToTheNearestPoint) {
  NavMeshInput input;
  AddFloor(input, 10.0f);
  // A closed box of walls round (5, 5).
  AddBlock(input, {3.0f, 3.0f}, {7.0f, 3.2f});
  // The four walls overlap at their corners, which leaves no gap to slip through.
  AddBlock(input, {3.0f, 6.8f}, {7.0f, 7.0f});
  AddBlock(input, {3.0f, 3.0f}, {3.2f, 7.0f});
  AddBlock(input, {6.8f, 3.0f}, {7.0f, 7.0f});
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(input));
  // The outside of the west wall, 2.65 m along x, is the nearest one can get to (4, 5).
  NavPath path = mesh.FindPath({-5.0f, 0.0f, 5.0f}, {4.0f, 0.0f, 5.0f});
  ASSERT_TRUE(path.Found());
  // A partial path still counts as found; only this flag tells it from one that reaches the
  // target.
  EXPECT_FALSE(path.complete);
  EXPECT_NEAR(path.corners.back().x, 2.65f, 0.25f);
  EXPECT_NEAR(path.corners.back().z, 5.0f, 0.25f);
}

}  // namespace engine
