/*
 * Boots the shipped scene and walks its player with a key, checking that the walker, the camera
 * and the animator work together on real content. The expected distances are lower bounds, not
 * exact positions.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/movement/Player.h"
#include "game/kit/movement/TopDownCharacterMovementControllerRb.h"
#include "support/GameFixture.h"

namespace {

using FirstFloorPlayer = support::GameFixture;

TEST_F(FirstFloorPlayer, WalksWithTheKeysFollowedByTheCameraTurnsToItsWayAndTellsTheAnimatorTheBaseSpeed) {
  BootShipped("Demo");
  engine::Object& player = Find("Player");
  EXPECT_EQ(game::Player::GetGameObject(*world), &player);
  auto* animator = player.GetComponent<engine::Animator>();
  // Gives the scene time to start, since the walker is looked up through its running instance.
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
  // The animator gets the walker's speed divided by 9, and 0 again soon after the key is released.
  EXPECT_FLOAT_EQ(animator->instance()->GetFloat("Spead"), walker->Speed() / 9);
  input.KeyUp("D");
  Step(0.1);
  EXPECT_EQ(animator->instance()->GetFloat("Spead"), 0);
  EXPECT_TRUE(walker->isStop());
}

}  // namespace
