/*
 * Checks that StunOther stuns the bot it touches and puts a recovery pad under it, and that
 * filling the pad frees the bot again. The pad is built from a small content file written for the
 * test, which the stunner loads by name through the bound Assets service.
 */
#include "game/shelter/bots/StunEffect.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/shelter/bots/BotWorld.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace game {
namespace {

TEST(StunEffectTest, TheTouchedBotStandsUnderARecoveryPadUntilItFillsAndOnlyOncePerStun) {
  test::BotWorld bots;
  bots.world.types.Add<StunEffect>().Add<ProgressActivator>();
  support::TempContent content;
  content.Write(
      "Stun/Pad",
      {{"object",
        {{"name", "Stun Pad"},
         {"children",
          {{{"name", "Counter"}, {"components", {{{"type", "ProgressActivator"}, {"MaxCapacity", 3}}}}}}}}}});
  engine::Assets assets(bots.world, content.root());
  bots.world.services.Bind<engine::Assets>(&assets);
  auto& stunner = bots.world.CreateObject("Stunner").AddComponent<StunEffect>();
  stunner.StunActivator = "Stun/Pad";
  BotNavigation& bot = bots.Bot("Bot", {0, 0, 0});
  BotNavigation& immune =
      bots.Bot("Immune", {3, 0, 0}, [](BotNavigation& b) { b.ImmunityAgainstStunning = true; });

  // One pad belongs to one successful stun: a second pad would remain after the first had freed
  // the bot.
  stunner.StunOther(&bot.transform());
  stunner.StunOther(&bot.transform());  // already stunned: no second pad
  stunner.StunOther(&immune.transform());
  EXPECT_TRUE(bot.IsStuned());
  EXPECT_FALSE(immune.IsStuned());
  ASSERT_EQ(bot.transform().childCount(), 1u);
  EXPECT_EQ(immune.transform().childCount(), 0u);

  auto* pad = bot.object().GetComponentInChildren<ProgressActivator>();
  ASSERT_NE(pad, nullptr);
  // The pad's MaxCapacity is 3, so adding 3 fills it in one go; the release follows within the
  // next frames.
  pad->Add(3);
  bots.Step(0.1);
  EXPECT_FALSE(bot.IsStuned());
  EXPECT_FLOAT_EQ(bot.agent()->speed, 2);
}

}  // namespace
}  // namespace game
