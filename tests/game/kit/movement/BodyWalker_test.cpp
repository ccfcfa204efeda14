/*
 * Drives a walker that moves a rigidbody relative to the camera, and checks its speed, facing,
 * events, blocking and bonuses. Most tests use a fixture whose walker moves when called: Hold sets
 * the stick, calls Move once, and the velocity can be read straight away without a world step. One
 * test switches the shared asset so that the walker runs on physics steps instead. The remaining
 * tests cover the speed bonus calls, the release of a held joystick and the lookup of the current
 * player, each with a world of its own.
 */
#include <gtest/gtest.h>

#include "engine/camera/SceneCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/kit/boosts/MemoryKitSaves.h"
#include "game/kit/boosts/PlayerBoostFeature.h"
#include "game/kit/movement/MoveFeature.h"
#include "game/kit/movement/Player.h"
#include "game/kit/movement/TopDownCharacterMovementControllerRb.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using engine::Vec3;

/// A stick the test holds.
class HeldStick : public MoveInput {
 public:
  float x = 0;
  float y = 0;
  float Horizontal() override { return x; }
  float Vertical() override { return y; }
};

/// A player on a body, seen by a camera from behind and above, with the boost store bound.
class BodyWalker : public testing::Test {
 protected:
  // The order matters: the save store is bound before the boost feature is injected, and injection
  // comes before Initialize. The config and the stick are ready before the walker that is handed
  // both of them.
  BodyWalker() {
    world.services.Bind<IKitSaveStore>(&saves);
    world.services.Bind<PlayerBoostFeature>(&boosts);
    world.services.Inject(&boosts);
    boosts.Initialize();
    camera = &world.CreateObject("camera");
    camera->AddComponent<engine::SceneCamera>();
    // Seen from here the camera's level forward is +z and its right is -x, so pushing the stick up
    // gives +z and pushing it left gives +x.
    camera->transform().SetPosition({0, 10, -10});
    camera->transform().LookAt({0, 0, 0});

    config->MoveType = moveType::Callable;
    config->Speed = 5;
    config->BonusSpeed = 0.2f;
    player = &world.CreateObject("player");
    stick = &player->AddComponent<HeldStick>();
    player->AddComponent<engine::Rigidbody>([](engine::Rigidbody& body) {
      body.character = true;
      body.useGravity = false;
    });
    player->AddComponent<engine::Collider>([](engine::Collider& capsule) {
      capsule.shape = engine::ColliderShape::Capsule;
      capsule.radius = 0.3f;
      capsule.height = 1.8f;
    });
    walker = &player->AddComponent<TopDownCharacterMovementControllerRb>([this](auto& made) {
      made.config = config;
      made.MoveInput = stick;
    });
    walker->OnMovementStart.AddListener([this] { events += "start "; });
    walker->OnMovementStop.AddListener([this] { events += "stop "; });
    // Lets the new components start before a test calls Move.
    world.Step(1.0f / 60);
  }

  Vec3 Velocity() { return player->GetComponent<engine::Rigidbody>()->velocity(); }
  // One call is one movement update. The stick keeps its values afterwards, so a later step or
  // Move would read the same deflection.
  void Hold(float x, float y) {
    stick->x = x;
    stick->y = y;
    walker->Move();
  }

  engine::World world;
  MemoryKitSaves saves;
  PlayerBoostFeature boosts;
  std::shared_ptr<MovementConfig> config = std::make_shared<MovementConfig>();
  engine::Object* camera = nullptr;
  engine::Object* player = nullptr;
  HeldStick* stick = nullptr;
  TopDownCharacterMovementControllerRb* walker = nullptr;
  std::string events;
};

TEST_F(BodyWalker, AnyDeflectionPastTheDeadZoneWalksAtFullSpeedAwayFromTheCamera) {
  struct Case {
    float x, y;
    Vec3 velocity;
  };
  // Deflection sets the direction, not the speed: 0.5 and 1 both give 5. The diagonal is
  // normalised, 5 / sqrt(2) = 3.5355 on each axis. The last case, about 0.042 long, follows a
  // walking one, so it also shows that the velocity is brought back to zero.
  for (Case each : {Case{0, 0.5f, {0, 0, 5}}, Case{0, 1, {0, 0, 5}}, Case{-1, 0, {5, 0, 0}},
                    Case{0.6f, 0.6f, {-3.5355339f, 0, 3.5355339f}}, Case{0.03f, 0.03f, {0, 0, 0}}}) {
    Hold(each.x, each.y);
    Vec3 velocity = Velocity();
    EXPECT_NEAR(velocity.x, each.velocity.x, 1e-4f) << each.x << "," << each.y;
    EXPECT_NEAR(velocity.z, each.velocity.z, 1e-4f) << each.x << "," << each.y;
  }
}

// There are two thresholds. The events follow whether the input is exactly zero, while motion and
// turning wait for the dead zone, so at 0.04 the walker has raised its start and still counts as
// stopped.
TEST_F(BodyWalker, ATinyDeflectionStartsTheEventsButNeitherMovesNorTurns) {
  engine::Quat facing = player->transform().rotation();
  Hold(0.04f, 0);
  EXPECT_EQ(events, "start ");
  EXPECT_EQ(Velocity(), Vec3(0));
  EXPECT_EQ(player->transform().rotation(), facing);
  EXPECT_TRUE(walker->isStop());
  EXPECT_FALSE(walker->IsZeroMagnitude());
}

TEST_F(BodyWalker, TheMovementBoostAndTheSwitchedBonusAreFractionsOfTheBaseSpeed) {
  Hold(0, 1);
  EXPECT_NEAR(Velocity().z, 5, 1e-4f);
  boosts.AddBoost(PlayerBoostType::MovementSpeed, 0.25f);
  walker->ActivateSpeedBoost(true);
  Hold(0, 1);
  // The two fractions are added before they are applied: 5 * (1 + 0.25 + 0.2) = 7.25. Applied one
  // after the other they would give 7.5. With the switch off the boost alone remains, 5 * 1.25 =
  // 6.25.
  EXPECT_NEAR(Velocity().z, 5 * 1.45f, 1e-4f);
  walker->ActivateSpeedBoost(false);
  Hold(0, 1);
  EXPECT_NEAR(Velocity().z, 5 * 1.25f, 1e-4f);
}

TEST_F(BodyWalker, BlockedMovementStandsStillFacingThePointAndRaisesOneStop) {
  Hold(0, 1);
  // The point lies 5 above the player, but the height is ignored: the body turns level towards +x.
  walker->BlockAndLookAt(player->transform().position() + Vec3(3, 5, 0));
  Hold(0, 1);
  Hold(1, 0);
  // Input held during the block raises no new start and no second stop. After unblocking, the next
  // held input starts the events afresh.
  EXPECT_EQ(events, "start stop ");
  EXPECT_EQ(Velocity(), Vec3(0));
  Vec3 facing = player->transform().forward();
  EXPECT_NEAR(facing.x, 1, 1e-4f);
  EXPECT_NEAR(facing.y, 0, 1e-4f);
  walker->UnblockMovement();
  Hold(0, 1);
  EXPECT_EQ(events, "start stop start ");
}

// Looking straight down, the camera's forward has no level part. Normalising that zero vector
// would give NaN, so pushing up must yield no velocity, while the sideways direction is still
// level and keeps the full speed of 5.
TEST_F(BodyWalker, ACameraLookingStraightDownLeavesOnlyTheSidewaysDirection) {
  camera->transform().SetPosition({0, 10, 0});
  camera->transform().SetRotation(engine::QuatFromEuler({90, 0, 0}));
  Hold(0, 1);
  EXPECT_EQ(Velocity(), Vec3(0));
  Hold(1, 0);
  EXPECT_NEAR(glm::length(Velocity()), 5, 1e-4f);
  EXPECT_NEAR(Velocity().y, 0, 1e-6f);
}

TEST_F(BodyWalker, TurningKeepsItsRealTimePaceAndStandsAtTimeScaleZero) {
  config->RotateSpeed = 5;
  walker->RotateSpeed = 5;
  // Starts by facing +z, which is the identity rotation, so the angle of the resulting rotation is
  // the size of the turn. The delta time is set by hand because Hold calls Move outside a world
  // step.
  auto turnedAfterOneStep = [&](float timeScale) {
    walker->LookAtPoint(player->transform().position() + Vec3(0, 0, 1));
    world.time.timeScale = timeScale;
    world.time.deltaTime = world.time.fixedDeltaTime;
    Hold(1, 0);
    return glm::degrees(glm::angle(player->transform().rotation()));
  };
  float normal = turnedAfterOneStep(1);
  float doubled = turnedAfterOneStep(2);
  // The stick points to -x, 90 degrees away, and one step covers a tenth of that, 9 degrees. At
  // time scale 2 a step stands for half as much real time, so the turn is about 4.5 degrees.
  EXPECT_NEAR(normal, 90 * 0.1f, 0.05f);
  EXPECT_NEAR(doubled, normal / 2, 0.05f);
  // A called step at time scale 0 has no pace: the body keeps its rotation instead of NaN.
  EXPECT_EQ(turnedAfterOneStep(0), 0);
}

TEST_F(BodyWalker, ARepeatableAssetWalksOnPhysicsStepsAndTheLastStartedIsTheInstance) {
  EXPECT_EQ(TopDownCharacterMovementControllerRb::Instance(world), walker);
  // Changed after the walker was created: the shared asset is consulted while it runs, so Move
  // need not be called from here on.
  config->MoveType = moveType::Repeatable;
  stick->y = 1;
  float start = player->transform().position().z;
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
  // Sixty steps of 1/60 s are one second at speed 5. The tolerance leaves room for the steps at
  // either end.
  EXPECT_NEAR(player->transform().position().z - start, 5, 0.2f);
  world.time.timeScale = 0;
  float stopped = player->transform().position().z;
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
  EXPECT_EQ(player->transform().position().z, stopped);
  world.Destroy(*player);
  world.time.timeScale = 1;
  world.Step(1.0f / 60);
  EXPECT_EQ(TopDownCharacterMovementControllerRb::Instance(world), nullptr);
}

// Two controllers share one asset but have separate switches. With its switch off a controller
// reads 0 whatever the asset holds, and a change made through one is seen by the other.
TEST(SpeedBonus, TheSwitchReadsTheSharedAssetAndTheOlderCallsStillApplyWithAnError) {
  engine::World world;
  auto config = std::make_shared<MovementConfig>();
  config->Speed = 4;
  config->BonusSpeed = 3;
  auto make = [&](const char* name) {
    return &world.CreateObject(name).AddComponent<MovementController>(
        [&](auto& made) { made.config = config; });
  };
  MovementController* first = make("a");
  MovementController* second = make("b");
  EXPECT_EQ(first->BonusSpeed(), 0);
  second->ActivateSpeedBoost(true);
  EXPECT_EQ(second->BonusSpeed(), 3);
  first->BonusSpeedSetByPercent(0.5f);
  // Half of the base speed 4 is written to the asset as 2, in place of the former 3.
  EXPECT_EQ(second->BonusSpeed(), 2);

  support::ExpectLog::Error("Replace it with ActivateSpeedBoost");
  first->AddSpeedBoost(1.5f);  // switched off: reads 0, so the asset becomes 1.5
  EXPECT_EQ(config->BonusSpeed, 1.5f);
  second->RemoveSpeedBoost(10);
  // Taking 10 from 1.5 stops at 0 and does not go negative.
  EXPECT_EQ(config->BonusSpeed, 0);
  second->SetSpeedBoost(2);
  second->AddSpeedBoostByPercentage(50);
  EXPECT_EQ(config->BonusSpeed, 2);
  second->RemoveSpeedBoost();
  EXPECT_EQ(config->BonusSpeed, 0);
}

TEST(JoystickRelease, AStickHeldThroughASceneLoadReadsZeroUntilItRestsOrANewTouchBegins) {
  engine::World world;
  auto& input = world.GetSystem<engine::Input>();
  engine::Vec2 held{0, 1};
  // The feed captures the vector by reference, so assigning to it later moves the stick.
  input.AddAxisFeed({}, [&] { return held; });
  MoveFeature feature;
  world.services.Bind<engine::World>(&world);
  world.services.Inject(&feature);
  feature.Initialize();
  IMoveInput& stick = *feature.GetMoveInput();
  world.Step(1.0f / 60);
  EXPECT_EQ(stick.Vertical(), 1);

  // The stick is still held at 1, but a scene load makes it read 0 until it is let go. The new
  // touch below ends that wait even though the stick has not rested.
  world.sceneLoaded.Raise(world.activeScene());
  world.Step(1.0f / 60);
  EXPECT_EQ(stick.Vertical(), 0);
  input.Press({10, 10});
  world.Step(1.0f / 60);
  EXPECT_EQ(stick.Vertical(), 1);

  feature.Reinitialize();
  held = {0, 0};
  // This step is what lets the feature see the stick at rest. After it, a new deflection is read
  // at once, with no further step.
  world.Step(1.0f / 60);
  EXPECT_EQ(stick.Vertical(), 0);
  held = {0.5f, 0};
  EXPECT_EQ(stick.Horizontal(), 0.5f);
  feature.Dispose();
}

TEST(PlayerMarker, TheLastCreatedPlayerIsFoundUntilItIsDestroyed) {
  engine::World world;
  EXPECT_EQ(Player::GetTransform(world), nullptr);
  engine::Object& first = world.CreateObject("first");
  first.AddComponent<Player>();
  engine::Object& second = world.CreateObject("second");
  second.AddComponent<Player>();
  EXPECT_EQ(Player::GetGameObject(world), &second);
  world.Destroy(second);
  world.Step(1.0f / 60);
  // The first player still exists, yet the lookup does not fall back to it: the marker holds the
  // last one created or nothing.
  EXPECT_EQ(Player::GetTransform(world), nullptr);
}

}  // namespace
}  // namespace game
