#include "autoplay/ShelterWatch.h"

#include <gtest/gtest.h>

#include "game/shelter/bots/BotWorld.h"

namespace autoplay {
namespace {

// A bot that never gets where it walks is stuck even when it is no hobo and even though it
// is walking; a bot that walks somewhere and stands there after is not.
TEST(ShelterWatch, CountsTheBotsAndABotOnAWalkThatNeverEndsAsStuck) {
  game::test::BotWorld bots;
  game::BotNavigation& held = bots.Bot("Held", {-4, 0, 0});
  ASSERT_TRUE(held.Stun());
  held.GoTo(engine::Vec3(4, 0, 0));
  game::BotNavigation& walker = bots.Bot("Walker", {0, 0, -4});
  walker.GoTo(engine::Vec3(0, 0, -1));

  ShelterWatch watch(20, 60);
  for (int frame = 0; frame < 30 * 60; ++frame) {
    bots.world.Step(1.0f / 60);
    watch.Look(bots.world, frame / 60.0);
  }
  EXPECT_TRUE(held.isMoving());
  EXPECT_FALSE(walker.isMoving());
  EXPECT_EQ(watch.health().bots, 2);
  EXPECT_EQ(watch.health().mostBots, 2);
  EXPECT_EQ(watch.health().botsStuck, 1);
  EXPECT_NE(watch.health().firstProblem.find("Held"), std::string::npos) << watch.health().firstProblem;

  bots.world.Destroy(held.object());
  for (int frame = 30 * 60; frame < 33 * 60; ++frame) {
    bots.world.Step(1.0f / 60);
    watch.Look(bots.world, frame / 60.0);
  }
  EXPECT_EQ(watch.health().bots, 1);
  EXPECT_EQ(watch.health().mostBots, 2) << "the most seen at once stays";
  EXPECT_EQ(watch.health().botsStuck, 0);
}

}  // namespace
}  // namespace autoplay
