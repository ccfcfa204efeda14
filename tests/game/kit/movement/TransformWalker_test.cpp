/*
 * Checks the walker that moves its transform directly, and the feature that supplies the on-screen
 * joystick. The first test hands the walker a stick and steps the world. The second builds the
 * services in the order they depend on one another, then lets a walker without an input find the
 * shared one.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/boot/GameTypes.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/kit/movement/MoveFeature.h"
#include "game/kit/movement/TopDownCharacterMovementController.h"

namespace game {
namespace {

using engine::Vec3;

/// A stick the test holds.
class FixedStick : public MoveInput {
 public:
  float x = 0;
  float y = 0;
  float Horizontal() override { return x; }
  float Vertical() override { return y; }
};

TEST(TransformWalker, MovesByItsTransformAtBaseSpeedPlusTheAbsoluteBonusAndFacesItsWay) {
  engine::World world;
  auto config = std::make_shared<MovementConfig>();
  config->MoveType = moveType::Repeatable;
  config->Speed = 2;
  config->BonusSpeed = 1;
  engine::Object& walker = world.CreateObject("walker");
  auto& stick = walker.AddComponent<FixedStick>();
  auto& controller = walker.AddComponent<TopDownCharacterMovementController>([&](auto& made) {
    made.config = config;
    made.MoveInput = &stick;
  });
  // A deflection of 0.3 still walks at the full base speed: 50 steps of 0.02 s at 2 give 2 units.
  // The bonus of 1 in the asset does not count until it is switched on.
  stick.x = 0.3f;
  for (int i = 0; i < 50; ++i) world.Step(0.02f);
  // One second of steps, give or take the one that the step clock's rounding moves.
  // The view looks along +z from behind, so the stick's right is the world's -x.
  EXPECT_NEAR(walker.transform().position().x, -2, 0.05f);
  EXPECT_NEAR(walker.transform().forward().x, -1, 1e-4f);

  controller.ActivateSpeedBoost(true);
  float before = walker.transform().position().x;
  for (int i = 0; i < 50; ++i) world.Step(0.02f);
  // The bonus is added as units per second, 2 + 1 = 3, not taken as a fraction of the speed.
  EXPECT_NEAR(walker.transform().position().x - before, -3, 0.07f);
  before = walker.transform().position().x;

  // Held for a scripted look: no movement, and looking at its own spot keeps its facing.
  controller.BlockAndLookAt(walker.transform().position());
  for (int i = 0; i < 10; ++i) world.Step(0.02f);
  EXPECT_EQ(walker.transform().position().x, before);
  EXPECT_NEAR(walker.transform().forward().x, -1, 1e-4f);
}

TEST(MoveFeatureSetUp, PlacesTheFloatingJoystickOnceOnTheLowestLayerAndWalkersWithoutAnInputTakeIt) {
  engine::World world;
  RegisterGameTypes(world);
  // The feature puts its joystick into a container of the UI feature, so the assets and the
  // initialised UI have to be there first.
  engine::Assets assets(world, SHELTER_CONTENT_DIR);
  world.services.Bind<engine::World>(&world);
  world.services.Bind<engine::Assets>(&assets);
  RuntimeUIFeature ui;
  world.services.Bind<RuntimeUIFeature>(&ui);
  world.services.Inject(&ui);
  ui.Initialize();
  MoveFeature feature;
  world.services.Bind<MoveFeature>(&feature);
  world.services.Inject(&feature);
  feature.Initialize();
  // The second call must not place another joystick, which is why the layer is expected to hold
  // exactly one child.
  feature.Initialize();
  ASSERT_NE(feature.joystick(), nullptr);
  EXPECT_EQ(feature.joystick()->name, "FloatingJoystick");
  engine::Transform* lowest = ui.PriorityContainer(UI_Priority::VeryLow);
  ASSERT_NE(lowest, nullptr);
  ASSERT_EQ(lowest->childCount(), 1u);
  EXPECT_EQ(lowest->GetChild(0), &feature.joystick()->transform());

  auto& input = world.GetSystem<engine::Input>();
  input.KeyDown("Up");
  // No MoveInput is assigned, so the walker takes the feature's input, and the key held down
  // before it was created shows up as a push along +z.
  auto& walker = world.CreateObject("walker").AddComponent<TopDownCharacterMovementController>(
      [](auto& made) { made.config = std::make_shared<MovementConfig>(); });
  world.Step(0.02f);
  EXPECT_EQ(walker.MoveVector(), Vec3(0, 0, 1));
  input.KeyUp("Up");

  // Releasing the input lets go of the control on the screen too.
  auto* stick = feature.joystick()->GetComponentInChildren<engine::FloatingJoystick>();
  ASSERT_NE(stick, nullptr);
  input.Press({540, 960});
  world.Step(0.02f);
  // The press and the drag of 160 to the right are stepped separately, so that the control sees a
  // touch begin and then move.
  input.Move({700, 960}, 0);
  world.Step(0.02f);
  ASSERT_TRUE(stick->held());
  // The hold ends at once, before the next step. The finger is still down, and the step after it
  // shows that an old touch cannot take the stick again.
  feature.Reinitialize();
  EXPECT_FALSE(stick->held());
  world.Step(0.02f);
  EXPECT_FALSE(stick->held()) << "the finger that stays down does not take the stick again";
  feature.Dispose();
}

}  // namespace
}  // namespace game
