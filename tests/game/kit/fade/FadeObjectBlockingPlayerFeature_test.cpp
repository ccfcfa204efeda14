/*
 * Drives the fade feature in a small world whose camera looks along +z, with walls placed on its
 * ray or beside it. A test adds the camera and walls, calls Start to inject and initialise the
 * feature, then lets Step run frames in which the feature finds blocking walls and moves their
 * tint alpha. The settings are shared by pointer with the feature, so a test can change the faded
 * alpha and speed between walls. Results are read from the feature's blocking and fade queries and
 * from each wall's materials.
 */
#include "game/kit/fade/FadeObjectBlockingPlayerFeature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/SceneCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/kit/fade/FadeTypes.h"
#include "game/kit/fade/FadingObjectController.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

/// A camera at z = -10 looking along +z, the hub's runner, and walls placed on or off its ray.
class FadeTest : public testing::Test {
 protected:
  // The types are registered before any object is made, and the services exist before Start
  // injects the feature.
  FadeTest() {
    RegisterFadeTypes(world.types);
    world.services.Bind<engine::World>(&world);
    world.services.Own<MonoFeature>(std::make_unique<MonoFeature>(world));
    world.CreateObject("Client").AddComponent<MonoServiceInjector>();
    settings->LayerMask = {"Default"};
  }
  // The destructor body runs before any member is destroyed, so the feature is disposed while the
  // world and settings still exist.
  ~FadeTest() override { feature.Dispose(); }

  void Start() {
    world.services.Inject(&feature);
    feature.Initialize(settings);
  }
  void AddCamera() {
    engine::Object& camera = world.CreateObject("Main Camera");
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<engine::SceneCamera>();
  }
  /// A wall across the ray at depth z (or beside it, at x = 5), its surfaces at `alpha`.
  FadingObjectController& Wall(float z, float alpha = 1, float x = 0, int surfaces = 1) {
    engine::Object& wall = world.CreateObject("Wall " + std::to_string(walls_++));
    wall.transform().SetPosition({x, 0, z});
    // Two units wide, so a wall at x = 5 spans x = 4 to 6 and stays clear of the ray at x = 0.
    wall.AddComponent<engine::Collider>([](engine::Collider& box) { box.size = {2, 2, 0.2f}; });
    for (int i = 0; i < surfaces; ++i) {
      engine::Object& surface = world.CreateObject("Surface", &wall.transform());
      surface.AddComponent<engine::MeshRenderer>(
          [&](engine::MeshRenderer& renderer) { renderer.tint.a = alpha; });
    }
    // The controller is added last, once the child renderers are in place; its Materials then hold
    // an entry for each surface.
    return wall.AddComponent<FadingObjectController>();
  }
  static float Alpha(const FadingObjectController& controller, size_t surface = 0) {
    return controller.Materials.at(surface)->tint.a;
  }
  static bool Blended(const FadingObjectController& controller) {
    return controller.Materials.at(0)->transparent;
  }

  void Step(double seconds) {
    // Adding a half rounds to the nearest frame: 1.15 s gives 69 steps even if the product lands
    // just below 69.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0f / 60);
  }

  engine::World world;
  std::shared_ptr<FadeObjectsSettingsModel> settings = std::make_shared<FadeObjectsSettingsModel>();
  FadeObjectBlockingPlayerFeature feature;

 private:
  int walls_ = 0;
};

TEST_F(FadeTest, ABlockingWallFadesToExactlyItsFadedAlphaAndBackWhenTheRayMissesIt) {
  AddCamera();
  FadingObjectController& wall = Wall(-5, 1, 0, 2);
  FadingObjectController& aside = Wall(-5, 1, 5);
  Start();
  // Nine frames are enough for the ray check to find the wall and switch its materials to
  // blending.
  Step(0.15);
  EXPECT_TRUE(feature.IsBlocking(wall));
  EXPECT_FALSE(feature.IsBlocking(aside));
  EXPECT_TRUE(Blended(wall));
  // Now 0.65 s in, the fade is still under way, and both surfaces must hold the same alpha.
  Step(0.5);
  EXPECT_LT(Alpha(wall), 0.8f);
  EXPECT_GT(Alpha(wall), 0.5f);
  EXPECT_EQ(Alpha(wall, 0), Alpha(wall, 1));

  // The single-precision end (1 + (0.33 - 1) > 0.33) must not keep the fade running.
  Step(1);
  EXPECT_EQ(Alpha(wall), settings->FadedAlpha);
  EXPECT_EQ(feature.FadeCount(), 0u);
  EXPECT_EQ(Alpha(aside), 1.0f);

  // Off the ray both sideways and upwards. The 1.3 s cover the check that notices it and the
  // one-second fade back.
  wall.transform().SetPosition({5, 3, -5});
  Step(1.3);
  EXPECT_FALSE(feature.IsBlocking(wall));
  EXPECT_EQ(Alpha(wall), 1.0f);
  EXPECT_FALSE(Blended(wall));
  EXPECT_EQ(feature.FadeCount(), 0u);
}

TEST_F(FadeTest, FadesRunBetweenTheSurfacesOwnAlphaAndTheFadedOneAtTheSettingsSpeed) {
  struct Case {
    const char* name;
    float initial;
    float faded;
    float speed;
    double outSeconds;  // when the fade-out is over
    // The lower of the two alphas: a surface at 0.2 stays there and is not raised to 0.33.
    float lowest;
  };
  // The times allow 1 / speed plus a 0.05 s margin, so speed 2 gives 0.55 s. The last case has no
  // distance to cover and gets the margin alone.
  const Case cases[] = {
      {"opaque", 1, 0.33f, 1, 1.05, 0.33f},
      {"half see-through", 0.5f, 0.33f, 1, 1.05, 0.33f},
      {"twice as fast", 1, 0.33f, 2, 0.55, 0.33f},
      {"faded above its own alpha", 0.2f, 0.33f, 1, 0.05, 0.2f},
  };
  AddCamera();
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings->FadedAlpha = c.faded;
    settings->FadeSpeed = c.speed;
    FadingObjectController& wall = Wall(-5, c.initial);
    // The extra 0.1 s is for the ray check to notice the wall before its fade starts.
    Step(0.1 + c.outSeconds);
    EXPECT_EQ(Alpha(wall), c.lowest);
    EXPECT_TRUE(Blended(wall));
    EXPECT_FALSE(feature.IsFading(wall));
    wall.transform().SetPosition({5, 3, -5});
    Step(0.1 + c.outSeconds);
    EXPECT_EQ(Alpha(wall), c.initial);
    EXPECT_FALSE(Blended(wall));
    EXPECT_FALSE(feature.IsFading(wall));
    // The next case puts its wall at the same place, where markers count as equal, so this one has
    // to be dropped first.
    world.Destroy(wall.object());
    Step(0.1);
  }
}

TEST_F(FadeTest, TheRaySeesTenObjectsAndMarkersAtOnePlaceCountAsOne) {
  AddCamera();
  std::vector<FadingObjectController*> row;
  // Depths run from z = -9 to 1, so the order of creation is also the order of distance from the
  // camera.
  for (int i = 0; i < 11; ++i) row.push_back(&Wall(-9 + static_cast<float>(i)));
  Start();
  Step(0.15);
  EXPECT_EQ(feature.BlockingCount(), 10u);
  EXPECT_FALSE(feature.IsBlocking(*row.back())) << "the farthest is the eleventh hit";

  for (auto* wall : row) world.Destroy(wall->object());
  Step(0.2);
  FadingObjectController& first = Wall(-5);
  FadingObjectController& twin = Wall(-5);
  Step(0.2);
  EXPECT_EQ(feature.BlockingCount(), 1u);
  // Both walls answer as blocking although the count is one, because the lookup compares positions
  // and not objects.
  EXPECT_TRUE(feature.IsBlocking(twin)) << "equal by position";
  EXPECT_NE(Blended(first), Blended(twin)) << "only one of the two fades";
}

// Initialising without a camera is allowed: the feature stays idle for a second and starts
// checking once a camera appears.
TEST_F(FadeTest, NothingIsCheckedUntilThereIsAMainCamera) {
  FadingObjectController& wall = Wall(-5);
  Start();
  Step(1);
  EXPECT_EQ(feature.BlockingCount(), 0u);
  AddCamera();
  Step(0.15);
  EXPECT_TRUE(feature.IsBlocking(wall));
}

TEST_F(FadeTest, MarkersDestroyedWithTheirSceneAreDroppedAndTheirFadesStopped) {
  AddCamera();
  FadingObjectController& wall = Wall(-5);
  Start();
  Step(0.3);
  // The fade must be running here, or the zero count below would prove nothing. Only 0.5 s have
  // passed by then, too few for a one-second fade to end by itself.
  ASSERT_TRUE(feature.IsFading(wall));
  world.Destroy(wall.object());
  Step(0.2);
  EXPECT_EQ(feature.FadeCount(), 0u);
  EXPECT_EQ(feature.BlockingCount(), 0u);

  // The next shelter's wall at the same place is not hidden behind the dead one.
  FadingObjectController& next = Wall(-5);
  Step(0.2);
  EXPECT_TRUE(feature.IsBlocking(next));
  EXPECT_LT(Alpha(next), 1.0f);
}

}  // namespace
}  // namespace game
