/*
 * Checks where a point with a radius places its random positions and which points count as seen by
 * the main camera. The tests build a small world through ZoneRig, put points into it and compare
 * measured offsets or visibility with bounds worked out by hand. Each test makes its own rig, so
 * no state passes between them.
 */
#include "game/shelter/points/Point.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/SceneCamera.h"
#include "engine/input/Input.h"
#include "game/shelter/points/PointWithRadius.h"
#include "game/shelter/zones/ZoneRig.h"

namespace game {
namespace {

TEST(PointTest, ARandomPlaceLiesInTheRingSectorAtThePointsHeight) {
  test::ZoneRig rig;
  auto& area = rig.Spot("Area", {2, 1, -3}).object().AddComponent<PointWithRadius>([](PointWithRadius& made) {
    // Height holds fractions of Radius: 0.5 and 1 of 4 give the ring from 2 to 4 that the loop
    // expects. Fill is in degrees, and 0 to 90 keeps both x and z from going negative.
    made.Radius = 4;
    made.Height = {0.5f, 1};
    made.Fill = {0, 90};
  });
  for (int draw = 0; draw < 200; ++draw) {
    engine::Vec3 offset = area.GetRandomPointInZone() - area.transform().position();
    float distance = std::hypot(offset.x, offset.z);
    ASSERT_GE(distance, 2 - 1e-4f);
    ASSERT_LE(distance, 4 + 1e-4f);
    ASSERT_GE(offset.x, -1e-4f);
    ASSERT_GE(offset.z, -1e-4f);
    ASSERT_FLOAT_EQ(offset.y, 0);
  }
}

TEST(PointTest, OnlyAPointInFrontOfTheMainCameraAndInsideItsViewIsInCamera) {
  test::ZoneRig rig;
  engine::Object& eye = rig.world.CreateObject("Camera");
  eye.transform().SetPosition({0, 10, -10});
  eye.transform().LookAt({0, 0, 0});
  eye.AddComponent<engine::SceneCamera>();
  rig.world.GetSystem<engine::Input>().SetScreenSize({1080, 1920});
  // The place at 0, 20, -20 lies on the camera's line of sight but behind it, so a test of the
  // projected position alone could take it for the middle of the screen.
  struct Case {
    engine::Vec3 at;
    bool seen;
  };
  // The screen is portrait: a place 4 m beside the middle is out of sight, though a square
  // view would hold it, and one 6 m ahead is in sight.
  for (const Case& test : {Case{{0, 0, 0}, true}, Case{{0, 20, -20}, false}, Case{{60, 0, 0}, false},
                           Case{{4, 0, 0}, false}, Case{{0, 0, 6}, true}}) {
    auto& point = rig.Spot("Point", test.at).object().AddComponent<Point>();
    EXPECT_EQ(point.isInCamera(), test.seen) << test.at.x << ", " << test.at.y << ", " << test.at.z;
  }
}

}  // namespace
}  // namespace game
