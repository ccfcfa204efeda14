/*
 * Plays the daily tasks through the real screen: the button, the table, its rows and the bonus,
 * with rewards read from the token and gem balances. The tests unlock and finish the set through
 * the feature and then tap pixels worked out from the elements. They hold that a reward is paid
 * once, whether it is asked for by a second tap, after a restart or from another shelter. A change
 * of day is made by moving the clock and then stepping, so that the feature sees it.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/meta/MetaScreen.h"
#include "game/meta/daily_tasks/DailyTaskFeature.h"
#include "game/meta/daily_tasks/DailyTaskStripController.h"

namespace {

using support::kDay;

/// The daily tasks as a player meets them: the button on the shelter's screen, the table it
/// opens, its rows and the bonus, all by tapping.
class DailyTaskScreens : public support::MetaScreen {
 protected:
  game::DailyTaskFeature& Tasks() { return *world->services.Get<game::DailyTaskFeature>(); }
  uint64_t Tokens() { return game::TokenManager::BaseInstance(*world)->Value(); }
  uint64_t Gems() { return game::CurrencyManager::BaseInstance(*world)->Value(); }
  /// Switches the tasks on as the delayed unlocks do, and finishes every task of the set.
  void UnlockAndFinishAll() {
    Tasks().UnlockTasksButton();
    Tasks().GenerateTasksButton();
    StepFrames(2);
    for (const auto& task : Tasks().GetCurrentTasksList()) Tasks().TryProgressTask(task.id, task.goal);
  }
  std::vector<game::DailyTaskStripController*> Rows() {
    std::vector<game::DailyTaskStripController*> rows;
    for (auto* row : world->FindAll<game::DailyTaskStripController>()) rows.push_back(row);
    return rows;
  }
  // Expects the button to be on the screen already. The step gives the table time to open before
  // its parts are looked at. A failed assertion leaves only this helper, so the test itself runs
  // on.
  void OpenTable() {
    TapOn("DailyTaskButton");
    Step(0.7);
    ASSERT_TRUE(Shows("DailyTasksTable"));
  }
  // Lies below the bonus's Active state, so Shows(kBonus) also tells whether the bonus is on
  // offer.
  static constexpr const char* kBonus = "DailyTasksTable/Panel/Bonus/States/Active/Claim";
};

TEST_F(DailyTaskScreens, EveryTaskAndTheBonusPayOnceByTapping) {
  BootShipped("FlopHouse1");
  Step(1);
  EXPECT_FALSE(Shows("DailyTaskButton")) << "no button while the tasks are off";
  UnlockAndFinishAll();
  Step(0.2);
  ASSERT_TRUE(Shows("DailyTaskButton"));
  EXPECT_TRUE(Shows("DailyTaskButton/Mark")) << "finished tasks mark the button";
  EXPECT_TRUE(Shows("DailyTaskButton/Hand")) << "the hand points until the table is first opened";
  OpenTable();
  EXPECT_FALSE(Shows("DailyTaskButton/Hand"));
  auto rows = Rows();
  ASSERT_EQ(static_cast<int>(rows.size()), Tasks().GetTotalTasksAmount());
  EXPECT_EQ(Find("DailyTasksTable/Panel/Bonus/Count").GetComponent<engine::Label>()->text,
            std::to_string(rows.size()) + " / " + std::to_string(rows.size()));
  // Fewer than five rows are needed for the loop below to meet both kinds of place. With four
  // rows, for example, markers 0 to 3 show and marker 4 is hidden.
  ASSERT_LT(rows.size(), 5u) << "the shipped set leaves a marker place over";
  for (size_t k = 0; k < 5; ++k) {
    std::string marker = "DailyTasksTable/Panel/Bonus/Markers/Marker " + std::to_string(k);
    EXPECT_EQ(Shows(marker), k < rows.size()) << "one marker place per task: " << marker;
    EXPECT_EQ(Shows(marker + "/On"), k < rows.size()) << "every finished task is marked: " << marker;
  }

  uint64_t tokens = Tokens();
  int paid = 0;
  for (auto* row : rows) {
    // Rows are reached through their component and not by a path, so the pixel comes from the
    // claim button itself. It is worked out before the first tap, which takes the button away.
    engine::Vec2 at = world->GetSystem<engine::UiSystem>().DesignToScreen(
        row->claimButton->object().GetComponent<engine::RectTransform>()->screenRect().centre());
    Tap(at);
    paid += row->task().reward;
    Tap(at);  // the row shows its tick now; a second tap pays nothing
  }
  EXPECT_EQ(Tokens(), tokens + static_cast<uint64_t>(paid));
  // The rewards of the shipped set add up to the whole budget of 15.
  EXPECT_EQ(paid, 15);
  for (const auto& task : Tasks().GetCurrentTasksList()) EXPECT_TRUE(task.rewardClaimed);

  uint64_t gems = Gems();
  engine::Vec2 bonus = CentreOf(kBonus);
  Tap(bonus);
  Tap(bonus);
  EXPECT_EQ(Gems(), gems + 3);
  EXPECT_TRUE(Tasks().IsCurrencyRewardClaimed());

  engine::Vec2 close = CentreOf("DailyTasksTable/Panel/Close");
  Tap(close);
  // The second tap comes when closing has already begun; the count of open popups must still end
  // at none.
  Tap(close);
  Step(1);
  EXPECT_FALSE(Shows("DailyTasksTable"));
  EXPECT_FALSE(world->services.Get<game::RuntimeUIFeature>()->isPopUpOpen());

  Restart("FlopHouse1");
  Step(1);
  EXPECT_TRUE(Tasks().IsCurrencyRewardClaimed()) << "the paid bonus is kept with its set";
  // Called past the button, so the feature itself has to refuse the second payment.
  Tasks().ClaimCurrencyReward();
  EXPECT_EQ(Gems(), gems + 3);
}

TEST_F(DailyTaskScreens, ANewSetDrawnWhileTheTableIsOpenOffersNoBonus) {
  BootShipped("FlopHouse1");
  Step(1);
  UnlockAndFinishAll();
  OpenTable();
  ASSERT_TRUE(Shows(kBonus)) << "every task done: the bonus is on offer";
  // Taken while the button still shows, since the tap below aims at the place where it used to be.
  engine::Vec2 bonus = CentreOf(kBonus);
  // Only the clock moves here; the step after it lets the open table change over to the new set.
  Wait(kDay);
  Step(0.1);
  EXPECT_FALSE(Shows(kBonus)) << "the next day's set has nothing done";
  uint64_t gems = Gems();
  Tap(bonus);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Find("DailyTasksTable/Panel/Bonus/Count").GetComponent<engine::Label>()->text,
            "0 / " + std::to_string(Tasks().GetTotalTasksAmount()));
  for (auto* row : Rows()) EXPECT_EQ(row->task().progress, 0);
}

TEST_F(DailyTaskScreens, TheBonusOfOneSetIsPaidOnceInEveryShelter) {
  BootShipped("FlopHouse1");
  Step(1);
  UnlockAndFinishAll();
  uint64_t gems = Gems();
  Tasks().ClaimCurrencyReward();
  ASSERT_TRUE(world->services.Get<game::SceneFeature>()->GoToNextFlopHouse());
  Step(1);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse2");
  Tasks().ClaimCurrencyReward();
  // Both shelters claimed, yet the balance rose by one bonus of 3.
  EXPECT_EQ(Gems(), gems + 3) << "the set is the run's, and so is its paid bonus";
  Wait(kDay);
  Step(0.1);
  EXPECT_FALSE(Tasks().IsCurrencyRewardClaimed()) << "no stale flag holds back the next set's bonus";
  // The restart reads the state back from the saves, so the cleared flag must have been stored and
  // not just changed in memory.
  Restart("FlopHouse2");
  Step(1);
  EXPECT_FALSE(Tasks().IsCurrencyRewardClaimed());
}

}  // namespace
