/*
 * Checks what a rise in star level shows and pays. Points added to the level feature raise the
 * level, the UI manager opens a popup for the rise once the camera is focused, and a claim,
 * whether by button, for gems or through an application pause, pays the rewards and closes it. The
 * UI keeps a level of its own that trails the star level while popups wait, and the bar follows
 * the UI's level until the last popup is claimed.
 */
#include <gtest/gtest.h>

#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/economy/star_level/LevelStarsController.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/camera/CameraManager.h"
#include "game/meta/MetaScreen.h"
#include "game/meta/level_rewards/LevelUpPopupController.h"
#include "game/meta/level_rewards/LevelUpUIManager.h"
#include "support/ExpectLog.h"

namespace {

class LevelUpRewards : public support::MetaScreen {
 protected:
  game::LevelFeature& Level() { return *world->services.Get<game::LevelFeature>(); }
  game::LevelUpPopupController* Popup() { return world->FindFirst<game::LevelUpPopupController>(); }
  game::LevelUpUIManager& Manager() { return *world->FindFirst<game::LevelUpUIManager>(); }
  uint64_t Gems() { return game::CurrencyManager::BaseInstance(*world)->Value(); }
  uint64_t Tokens() { return game::TokenManager::BaseInstance(*world)->Value(); }
  /// Adds just the points to pass the current level.
  void LevelUp() { Level().Add(Level().CurrentGoal() - Level().CurrentXp); }
  std::string BarLevel() { return Level().levelStarsController()->levelText->text; }
  static constexpr const char* kPanel = "LevelUp_popup/Panel";
};

TEST_F(LevelUpRewards, RowsKeepTheirOrderAndTheirMultiplier) {
  BootShipped("FlopHouse1");
  game::LevelUpRewardsPopupModel model;
  // Rows are built across the lists by index: 5 hard, 100 soft, then 10 hard. The single
  // multiplier belongs to index 0, so the 100 soft gets 2, while the 10 hard at index 1 falls back
  // to 1.
  model.HardCurrencyRewards = {5, 10};
  model.SoftCurrencyRewards = {100};
  model.Multipliers = {2};
  model.SyncRewardsFromRemoteConfig(*world);
  ASSERT_EQ(model.Rewards.size(), 3u);
  EXPECT_EQ(model.Rewards[0].currency->Type, game::Enums::CurrencyType::hard);
  EXPECT_EQ(model.Rewards[1].currency->Type, game::Enums::CurrencyType::soft);
  EXPECT_EQ(model.Rewards[2].Amount, 10);
  EXPECT_EQ(model.Rewards[1].Multiplier, 2);
  EXPECT_EQ(model.Rewards[2].Multiplier, 1) << "a row without a multiplier pays once";
}

TEST_F(LevelUpRewards, TheRewardsArePaidOnceWhicheverButtonsArePressed) {
  BootShipped("FlopHouse1");
  Step(1);
  // Gives the player enough for the doubling button, which costs 2 gems.
  game::CurrencyManager::BaseInstance(*world)->Add(100, "test");
  LevelUp();
  Step(1.5);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Manager().currentLevel(), 1);
  EXPECT_EQ(Popup()->analyticsReward(), "hard 1soft 200token 2");
  const uint64_t tokens = Tokens();
  const uint64_t gems = Gems();
  // Both centres are taken while the popup is up, because the later taps must land on the same
  // spots even if the first one has begun to close it.
  engine::Vec2 byGems = CentreOf(std::string(kPanel) + "/Gems");
  engine::Vec2 claim = CentreOf(std::string(kPanel) + "/Claim");
  Tap(byGems);
  Tap(byGems);
  Tap(claim);
  Step(1);
  // The popup offers 2 tokens, so one doubled claim gives 4; a further tap that still paid would
  // show here as more.
  EXPECT_EQ(Tokens(), tokens + 4) << "doubled once";
  // The price of 2 and the doubled single gem cancel out, so a charge or a payout repeated on its
  // own would shift the total.
  EXPECT_EQ(Gems(), gems - 2 + 2) << "two gems spent, two doubled gems paid";
  EXPECT_EQ(Popup(), nullptr);

  LevelUp();
  Step(1.5);
  ASSERT_NE(Popup(), nullptr);
  const uint64_t before = Tokens();
  // The first pause claims the 3 tokens undoubled; the second pause comes before any step has run
  // and must add nothing.
  world->ApplicationPause(true);
  world->ApplicationPause(false);
  world->ApplicationPause(true);
  Step(1);
  EXPECT_EQ(Tokens(), before + 3) << "leaving with the popup open takes it once, as it stands";
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(LevelUpRewards, TwoRisesWhileTheCameraIsAwayShowBothLevels) {
  BootShipped("FlopHouse1");
  Step(1);
  auto* camera = game::CameraManager::Instance(*world);
  ASSERT_NE(camera, nullptr);
  camera->Show(&Find("Bench Pad").transform());
  Step(1.5);
  ASSERT_FALSE(camera->isFocused());
  // Each call adds the points missing at that moment, so two calls in a row pass two goals and
  // take the star level from 1 to 3.
  LevelUp();
  LevelUp();
  Step(0.5);
  EXPECT_EQ(Popup(), nullptr) << "nothing shows while the camera is away";
  camera->Focus();
  Step(1.5);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->model->level, 2);
  // The window and the bar above it read the same level, although the star level is further.
  ASSERT_EQ(Level().LevelInt(), 3);
  EXPECT_EQ(Find(std::string(kPanel) + "/Star/Level").GetComponent<engine::Label>()->text, "2");
  EXPECT_EQ(BarLevel(), "2");
  Level().Add(1);
  EXPECT_EQ(BarLevel(), "2") << "stars landing meanwhile do not move the bar past the window";
  Popup()->ClaimX1();
  Step(1.5);
  ASSERT_NE(Popup(), nullptr) << "the second rise has its own popup";
  EXPECT_EQ(Popup()->model->level, 3);
  EXPECT_EQ(BarLevel(), "3");
  Popup()->ClaimX1();
  Step(1.5);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(BarLevel(), "3");
  EXPECT_EQ(Level().levelStarsController()->xpText->text,
            std::to_string(Level().CurrentXp) + "/" + std::to_string(Level().CurrentGoal()))
      << "with no window up the bar shows the points as they are";
}

TEST_F(LevelUpRewards, AStoredLevelPastTheListFiresWhatThereIs) {
  BootShipped("FlopHouse1");
  // Written straight into the save that the UI manager reads at start, so the restart brings in
  // 999 without earning it.
  world->services.Get<game::ISaveFeature>()->Save(999, "UI_Level", game::SaveFileVariant::FlopHouseSpecific);
  Restart("FlopHouse1");
  Step(0.5);
  EXPECT_EQ(Manager().currentLevel(), 999);
  support::ExpectLog::Error("Invalid level number.");
  Manager().SetLevel(1000 + 1);
}

}  // namespace
