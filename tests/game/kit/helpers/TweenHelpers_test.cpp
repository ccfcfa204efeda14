/*
 * Plays jumps, scale and rotation tweens and the small movement components in a world stepped by
 * hand, then compares the transforms with the expected end values. The fixture registers the
 * helper types before a test adds components, and StepFor drives the tweens forward in fixed
 * frames. Each tween is stepped for a little longer than it lasts, so that the checks read its
 * resting value and not a frame near the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Tween.h"
#include "engine/scene/World.h"
#include "game/kit/helpers/DOJump.h"
#include "game/kit/helpers/HelperTypes.h"
#include "game/kit/helpers/MovementsProvider.h"
#include "game/kit/helpers/SetRotateLikeObject.h"
#include "game/kit/helpers/TweenOverloads.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 50;

// Steps whole frames until the time is covered: 0.5 s at 0.02 s a frame is 25 steps. The small
// slack keeps a rounded-down sum, such as 0.4999999, from adding one more frame.
void StepFor(engine::World& world, float seconds) {
  for (float t = 0; t < seconds - 1e-6f; t += kFrame) world.Step(kFrame);
}

// Compares by distance, so an error on several axes counts together, and prints the actual vector
// when the check fails.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
  EXPECT_LT(glm::length(actual - expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

class TweenHelpersTest : public testing::Test {
 protected:
  TweenHelpersTest() { RegisterHelperTypes(world.types); }

  /// A jumper under a parent that stands at (10, 0, 0), turned half round and scaled by 2, so
  /// local and world positions differ in every way.
  DOJump& JumperUnderMovedParent(bool local, bool relative, engine::Vec3 to) {
    engine::Object& parent = world.CreateObject("Truck");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 180, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    engine::Object& box = world.CreateObject("Box", &parent.transform());
    // In the world this is (8, 0, 0): the local 1 is doubled by the scale, turned to -2 by the
    // half turn and added to 10. A jump that mixed up the two spaces would end somewhere visibly
    // different.
    box.transform().SetLocalPosition({1, 0, 0});
    return box.AddComponent<DOJump>([&](DOJump& jump) {
      jump.Local = local;
      jump.Relative = relative;
      jump.TO = to;
      jump.jumpValues.duration = 0.4f;
      jump.jumpValues.jumpPower = 1;
    });
  }

  engine::World world;
};

TEST_F(TweenHelpersTest, LocalJumpsReadAndSetTheLocalPositionUnderAMovedParent) {
  DOJump& forward = JumperUnderMovedParent(true, true, {0, 0, 2});
  forward.PlayForward();
  StepFor(world, 0.5f);
  // Relative adds TO to the local start: (1, 0, 0) + (0, 0, 2). Played backwards it returns to (1,
  // 0, 0).
  ExpectNear(forward.transform().localPosition(), {1, 0, 2});

  forward.PlayBackwards();
  StepFor(world, 0.5f);
  ExpectNear(forward.transform().localPosition(), {1, 0, 0});

  DOJump& absolute = JumperUnderMovedParent(true, false, {3, 0, 0});
  absolute.PlayForward();
  StepFor(world, 0.5f);
  // Without Relative, TO is itself the destination, so the local start of 1 is replaced by 3 and
  // not raised to 4.
  ExpectNear(absolute.transform().localPosition(), {3, 0, 0});
}

// A relative jump played backwards without a forward run first goes the opposite way: from the
// world position (8, 0, 0) to (8, 0, -2). The two lists are logged together because their order
// matters: complete comes from the jump being finished while it is set up, rewind from reaching
// the far end.
TEST_F(TweenHelpersTest, BackwardsRelativeJumpTravelsFromWhereItStandsToThatFarBehind) {
  DOJump& jump = JumperUnderMovedParent(false, true, {0, 0, 2});
  engine::Vec3 start = jump.transform().position();
  std::vector<std::string> events;
  for (auto [list, name] : {std::pair{&jump.OnComplete, "complete"}, std::pair{&jump.OnRewind, "rewind"}}) {
    list->AddListener([&events, name = std::string(name)] { events.push_back(name); });
  }
  jump.PlayBackwards();
  // Placed at the far end for the jump to be built, then completed back at the start at once.
  ExpectNear(jump.transform().position(), start);
  world.Step(kFrame);
  EXPECT_GT(jump.transform().position().y, start.y);  // in the air on its way
  StepFor(world, 0.5f);
  ExpectNear(jump.transform().position(), start - engine::Vec3(0, 0, 2));
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "rewind"}));
  EXPECT_TRUE(jump.tween().IsActive());  // kept to be played again
}

TEST_F(TweenHelpersTest, ForwardJumpRaisesItsListsAndEndsWithItsComponent) {
  engine::Object& coin = world.CreateObject("Coin");
  auto& jump = coin.AddComponent<DOJump>([](DOJump& made) {
    made.TO = {0, 0, 5};
    made.Loops = 2;
    made.jumpValues.duration = 0.2f;
  });
  // Target was left unset, so the component has taken its own transform.
  EXPECT_EQ(jump.Target.Get(), &coin.transform());
  int starts = 0;
  int completes = 0;
  jump.OnStart.AddListener([&] { ++starts; });
  jump.OnComplete.AddListener([&] { ++completes; });
  jump.PlayForward();
  // Two loops of 0.2 s fit into this half second. Completion is counted once for the whole jump,
  // not once per loop.
  StepFor(world, 0.5f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completes, 1);
  ExpectNear(coin.transform().position(), {0, 0, 5});

  // The jump belongs to the component: removing it ends the jump of its target where it is.
  engine::Object& other = world.CreateObject("Other");
  jump.Target = &other.transform();
  jump.PlayForward();
  world.Step(kFrame);
  world.Destroy(jump);
  world.Step(kFrame);
  // Read after the step that follows the removal, so that the later comparison shows no further
  // movement. The second PlayForward is what brings starts to 2.
  engine::Vec3 stopped = other.transform().position();
  StepFor(world, 0.5f);
  ExpectNear(other.transform().position(), stopped);
  EXPECT_EQ(starts, 2);
}

TEST_F(TweenHelpersTest, ScaleFromEndsAtTheFormerWorldScaleAndRotationsDrawAfresh) {
  engine::Object& parent = world.CreateObject("Shelf");
  parent.transform().SetLocalScale({2, 2, 2});
  engine::Object& item = world.CreateObject("Item", &parent.transform());
  TweenScaleValues pop({0.1f, 0.1f, 0.1f}, 0.2f);
  pop.From = true;
  // From swaps the ends: the given 0.1 is applied at once and the tween runs back to the former
  // scale. That end is the world scale, 1 under a parent of 2, so the local scale finishes at 2.
  TweenOverloads::DOScale(item.transform(), pop);
  ExpectNear(item.transform().localScale(), {0.1f, 0.1f, 0.1f});
  StepFor(world, 0.3f);
  ExpectNear(item.transform().localScale(), {2, 2, 2});

  TweenRotateValues spin;
  spin.random = true;
  // The first two numbers bound the draw. The third receives the drawn angle, which is why the
  // test can read the target back from the same values after DORotate.
  spin.randomRotation.y = {10, 80, 0};
  spin.duration = 0.2f;
  TweenOverloads::DORotate(item.transform(), spin, world.random);
  float drawn = spin.randomRotation.y.value;
  EXPECT_GE(drawn, 10);
  EXPECT_LE(drawn, 80);
  StepFor(world, 0.3f);
  EXPECT_NEAR(item.transform().eulerAngles().y, drawn, 1e-3f);
}

TEST_F(TweenHelpersTest, MovementsAndRotationCopies) {
  engine::Object& mover = world.CreateObject("Mover");
  auto& provider = mover.AddComponent<MovementsProvider>();
  engine::Object& spot = world.CreateObject("Spot");
  spot.transform().SetPosition({4, 0, -2});
  provider.SetPos(&spot.transform());
  // A null target is ignored: the mover keeps the position it took from the spot.
  provider.SetPos(nullptr);
  ExpectNear(mover.transform().position(), {4, 0, -2});

  // The drawn y angle is unknown here, so the test checks that the other two axes stay level.
  provider.DoObjectRandomYRotation(&spot.transform());
  StepFor(world, 0.4f);
  engine::Vec3 euler = spot.transform().eulerAngles();
  EXPECT_NEAR(euler.x, 0, 1e-3f);
  EXPECT_NEAR(euler.z, 0, 1e-3f);

  engine::Object& camera = world.CreateObject("Camera");
  camera.transform().SetEulerAngles({30, 20, 0});
  auto& copy = world.CreateObject("Sprite").AddComponent<SetRotateLikeObject>([&](SetRotateLikeObject& made) {
    made.Target = &camera.transform();
    made.InverceY = true;
  });
  // Called directly, without a world step. InverceY adds a half turn to the copied y angle, 20 +
  // 180 = 200, and leaves x at 30.
  copy.PhysicsStep(kFrame);
  engine::Vec3 copied = copy.transform().eulerAngles();
  EXPECT_NEAR(copied.x, 30, 1e-3f);
  EXPECT_NEAR(copied.y, 200, 1e-3f);
}

}  // namespace
}  // namespace game
