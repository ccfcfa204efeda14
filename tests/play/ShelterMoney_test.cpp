/*
 * Plays the first shelter on simulated time and checks that banknotes and stars reach the player's
 * totals and outlive the session. The collecting tests let the stack fill, restart, steer the
 * player onto it and compare the balance with the count read beforehand. One scene ends with an
 * orderly restart and another with an abrupt end, so both ways of saving are exercised. A new
 * session builds a new world, so component pointers have to be looked up again after it starts.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/economy/star_level/LevelStarsController.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "support/GameFixture.h"
#include "support/Steering.h"

namespace {

/// The shipped first shelter, with a way to walk the player somewhere.
class ShelterMoney : public support::GameFixture {
 protected:
  /// Walks the player with the stick until it stands within `reach` of `target`, for at most
  /// `seconds`.
  bool WalkTo(engine::Object& player, engine::Vec3 target, float reach, double seconds) {
    // The stick is aimed afresh every tenth of a second, so 10 seconds gives about a hundred
    // corrections. A zero stick from `StickToward` counts as arrival, and it is applied before
    // returning so the player stops there.
    for (double t = 0; t < seconds; t += 0.1) {
      engine::Vec2 stick = support::StickToward(*world, player.transform().position(), target, reach);
      Stick(stick);
      if (stick == engine::Vec2(0, 0)) return true;
      Step(0.1);
    }
    Stick({0, 0});
    return false;
  }
};

TEST_F(ShelterMoney, ThePlayerCollectsTheMoneyStackAndItsCountSurvivesARestart) {
  BootShipped("FlopHouse1");
  auto* stack = Find("Money Stack").GetComponent<game::MoneyStack>();
  ASSERT_NE(stack, nullptr);
  Step(6);
  int owed = stack->MoneyAmount;
  EXPECT_GE(owed, 2) << "the stack fills while the shelter waits for its rooms";
  EXPECT_EQ(stack->Count(), owed);

  Restart("FlopHouse1");
  StepPastCover();
  stack = Find("Money Stack").GetComponent<game::MoneyStack>();
  Step(0.5);
  EXPECT_GE(stack->MoneyAmount, owed) << "uncollected money is kept";

  game::MoneyManager* money = game::MoneyManager::BaseInstance(*world);
  ASSERT_NE(money, nullptr);
  uint64_t before = money->Money();
  engine::Object& player = Find("Player");
  ASSERT_TRUE(WalkTo(player, stack->transform().position(), 0.4f, 10))
      << "stopped at x " << player.transform().position().x << ", z " << player.transform().position().z;
  Step(0.5);
  // Each banknote pays at least 5, so an owed count of 2 must add at least 10. The bound is a
  // minimum because notes may have been added since `owed` was read.
  EXPECT_GE(money->Money(), before + 5u * static_cast<uint64_t>(owed));
  EXPECT_LE(stack->Count(), 1) << "emptied, but for a banknote that may have come since";
}

TEST_F(ShelterMoney, AGameKilledRightAfterCollectingDoesNotPayTheStackAgain) {
  BootShipped("FlopHouse1");
  Step(12);
  // A quit writes the stack's count, as the last session before this one did.
  Restart("FlopHouse1");
  StepPastCover();
  auto* stack = Find("Money Stack").GetComponent<game::MoneyStack>();
  Step(0.5);
  const int owed = stack->MoneyAmount;
  // Five or more notes keep a full stack clearly apart from the single late note tolerated after
  // collecting.
  ASSERT_GE(owed, 5);
  engine::Object& player = Find("Player");
  ASSERT_TRUE(WalkTo(player, stack->transform().position(), 0.4f, 10));
  Step(0.3);
  ASSERT_LE(stack->MoneyAmount, 1) << "collected";
  const uint64_t collected = game::MoneyManager::BaseInstance(*world)->Money();

  // Killed: no pause, no quit, no shelter change, so nothing but what was saved as it happened.
  End();
  publisher.NewRun();
  ASSERT_TRUE(Start(SHELTER_CONTENT_DIR, "FlopHouse1"));
  StepPastCover();
  Step(0.5);
  stack = Find("Money Stack").GetComponent<game::MoneyStack>();
  EXPECT_EQ(game::MoneyManager::BaseInstance(*world)->Money(), collected);
  EXPECT_LT(stack->MoneyAmount, owed) << "the stack holds the banknotes already paid out again";
}

TEST_F(ShelterMoney, StarsFlyToTheLevelBarAndFillIt) {
  BootShipped("FlopHouse1");
  auto* level = world->services.Get<game::LevelFeature>();
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level->levelBar(), nullptr);
  auto* ui = world->services.Get<game::RuntimeUIFeature>();
  EXPECT_EQ(level->levelBar()->transform().parent(), ui->PriorityContainer(game::UI_Priority::High));
  ASSERT_NE(level->spawner(), nullptr) << "the bar's own spawner flies the stars";
  EXPECT_EQ(level->LevelInt(), 1);
  // Five of the six stars complete level 1 and the sixth counts towards level 2, hence "1/8",
  // while `TotalXp` keeps the running sum of 6.
  level->Spawn(6);
  Step(2);
  EXPECT_EQ(level->TotalXp, 6);
  EXPECT_EQ(level->LevelInt(), 2) << "the first level needs five stars";
  EXPECT_EQ(level->levelStarsController()->xpText->text, "1/8");

  Restart("FlopHouse1");
  level = world->services.Get<game::LevelFeature>();
  EXPECT_EQ(level->TotalXp, 6) << "the shelter's level is read back";
  EXPECT_EQ(level->levelStarsController()->xpText->text, "1/8");
}

}  // namespace
