#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/movement/Player.h"
#include "game/kit/movement/TopDownCharacterMovementControllerRb.h"
#include "support/GameFixture.h"

namespace {

using FirstFloorPlayer = support::GameFixture;

/// The clip that weighs most in the player's locomotion blend at `value`: in a line of clips
/// blended by a parameter, the one whose threshold lies nearest.
std::string Leading(const engine::AnimatorInstance& animator, float value) {
  const engine::AnimatorState* blend = animator.Controller().layers.at(0).FindState("Locomotion");
  if (blend == nullptr || blend->blend.empty()) return "no blend";
  const engine::BlendMotion* nearest = &blend->blend.front();
  for (const engine::BlendMotion& motion : blend->blend) {
    if (std::abs(motion.threshold - value) < std::abs(nearest->threshold - value)) nearest = &motion;
  }
  return nearest->clip->Name();
}

TEST_F(FirstFloorPlayer, WalksWithTheKeysFollowedByTheCameraTurnsToItsWayAndTellsTheAnimatorTheBaseSpeed) {
  BootShipped("Demo");
  engine::Object& player = Find("Player");
  EXPECT_EQ(game::Player::GetGameObject(*world), &player);
  auto* animator = player.GetComponent<engine::Animator>();
  Step(0.2);
  auto* walker = game::TopDownCharacterMovementControllerRb::Instance(*world);
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(animator->instance()->GetFloat("Spead"), 0);

  auto& input = world->GetSystem<engine::Input>();
  ASSERT_NE(game::CameraManager::Instance(*world), nullptr);
  EXPECT_TRUE(game::CameraManager::Instance(*world)->isFocused());
  engine::Transform& camera = Find("Main Camera").transform();
  float cameraX = camera.position().x;
  input.KeyDown("D");
  float startX = player.transform().position().x;
  Step(1);
  // The camera looks along +z, so the screen's right is the world's -x.
  EXPECT_LT(player.transform().position().x, startX - 3);
  EXPECT_LT(player.transform().forward().x, -0.95f);
  EXPECT_LT(camera.position().x, cameraX - 2);
  EXPECT_FLOAT_EQ(animator->instance()->GetFloat("Spead"), walker->Speed() / 9);
  EXPECT_EQ(animator->instance()->CurrentState(), "Locomotion");
  EXPECT_EQ(Leading(*animator->instance(), animator->instance()->GetFloat("Spead")), "Walk");
  input.KeyUp("D");
  Step(0.1);
  EXPECT_EQ(animator->instance()->GetFloat("Spead"), 0);
  EXPECT_EQ(Leading(*animator->instance(), 0), "Idle");
  EXPECT_TRUE(walker->isStop());

  // Only a base speed raised to about twice the usual one runs.
  walker->SetSpeed(walker->Speed() * 2);
  input.KeyDown("D");
  Step(0.2);
  EXPECT_EQ(Leading(*animator->instance(), animator->instance()->GetFloat("Spead")), "Run");
}

}  // namespace
