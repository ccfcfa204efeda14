#include <gtest/gtest.h>

#include "game/economy/buy_pads/BuyingManager.h"
#include "game/meta/MetaScreen.h"
#include "game/meta/daily_tasks/DailyTaskFeature.h"
#include "game/meta/level_rewards/LevelUpPopupController.h"
#include "game/meta/progression/PlayerProgressionFeature.h"

namespace {

/// The daily tasks and player progression as a new player meets them: their buttons come a
/// few seconds after the shelter's third and fourth purchases, and stay for later runs.
class MetaUnlocks : public support::MetaScreen {
 protected:
  /// The purchases raise the star level: its popups are taken as they come.
  void TakeLevelUps() {
    for (int guard = 0; guard < 10 && world->FindFirst<game::LevelUpPopupController>() != nullptr; ++guard) {
      TapOn("LevelUp_popup/Panel/Claim");
      Step(1);
    }
  }
  void Buy() {
    game::BuyingManager::Instance(*world)->ForceBuyNextRoom();
    Step(1);
  }
};

TEST_F(MetaUnlocks, TheTaskAndProgressionButtonsComeWithThePurchases) {
  BootShipped("FlopHouse1");
  Step(1);
  for (int i = 0; i < 3; ++i) Buy();
  EXPECT_FALSE(Shows("DailyTaskButton"));
  Step(6);
  ASSERT_TRUE(Shows("DailyTaskButton")) << "the third purchase opens the daily tasks";
  EXPECT_TRUE(world->services.Get<game::DailyTaskFeature>()->AreTasksUnlocked());
  TakeLevelUps();
  TapOn("DailyTaskButton");
  Step(0.7);
  EXPECT_TRUE(Shows("DailyTasksTable"));
  TapOn("DailyTasksTable/Panel/Close");
  Step(1);
  Buy();
  Step(6);
  TakeLevelUps();
  ASSERT_TRUE(Shows("PlayerLeveling_Button")) << "the fourth opens player progression";
  TapOn("PlayerLeveling_Button");
  Step(0.7);
  EXPECT_TRUE(Shows("PlayerLeveling_Main_popup"));

  Restart("FlopHouse1");
  Step(1);
  EXPECT_TRUE(Shows("DailyTaskButton"));
  EXPECT_TRUE(Shows("PlayerLeveling_Button"));
}

}  // namespace
