/*
 * Covers the daily calendar from the date arithmetic up to taps on the popup. DaysSince turns a
 * stored day and month into a distance from today; the popup tests then set the wall clock,
 * restart the shelter and look at which pad is offered, what it pays and what is saved. The scene
 * calendar test builds the popup itself and hands its parts to a DailyRewardManager, and the last
 * test checks the money amounts alone. The clock has to be set before a restart, since the popup
 * is decided while the shelter starts.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/DateText.h"
#include "game/meta/MetaScreen.h"
#include "game/meta/daily_rewards/DailyRewardFeature.h"
#include "game/meta/daily_rewards/DailyRewardManager.h"
#include "game/meta/daily_rewards/DailyRewardPad.h"
#include "game/meta/daily_rewards/DailyRewardsController.h"

namespace {

using game::DailyRewardFeature;
using support::kDay;
using support::kHour;

// The date must be parseable, as the result is dereferenced unchecked. Noon keeps twelve hours to
// midnight on either side, so the seconds a test steps through cannot change the day.
engine::Ticks Noon(const char* date) { return *game::DateText::ParseDate(date) + 12 * kHour; }

TEST(DailyRewardDays, TheLastChangeIsTheLatestSuchDateNotAfterToday) {
  struct Case {
    int day, month;
    const char* today;
    std::optional<int> days;
  };
  // No year is stored, so the latest matching date counts. 1 January seen on 31 December 2025 is
  // 364 days back, and 29 February seen on 1 March 2025 goes back to 2024: 1 day to 1 March 2024
  // plus 365 makes 366. Dates that exist in no year give no value at all.
  const Case cases[] = {
      {5, 3, "2025-03-05", 0},
      {5, 3, "2025-03-06", 1},
      {5, 3, "2025-03-08", 3},
      {31, 12, "2026-01-01", 1},
      {1, 1, "2025-12-31", 364},
      {29, 2, "2025-03-01", 366},
      {29, 2, "2024-03-01", 1},
      {31, 2, "2025-03-01", std::nullopt},
      {0, 0, "2025-03-01", std::nullopt},
      {12, 13, "2025-03-01", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << " seen on " << c.today);
    EXPECT_EQ(DailyRewardFeature::DaysSince(c.day, c.month, Noon(c.today)), c.days);
  }
}

class DailyRewards : public support::MetaScreen {
 protected:
  // Null while no popup is in the world. Ask again after every restart instead of keeping the
  // pointer.
  game::DailyRewardsController* Popup() { return world->FindFirst<game::DailyRewardsController>(); }
  game::ISaveFeature& Saves() { return *world->services.Get<game::ISaveFeature>(); }
  uint64_t Tokens() { return game::TokenManager::BaseInstance(*world)->Value(); }
  // Starts the shelter anew on the given day and steps long enough for a due popup to appear, so a
  // null Popup() afterwards means that none was due.
  void StartOn(const char* date) {
    clock->Set(Noon(date));
    Restart("FlopHouse1");
    Step(1.5);
  }
  // Takes a pad index from 0, while the calendar's objects are numbered from 1: Taken(0) looks at
  // "Day 1".
  bool Taken(int k) {
    return Shows("DailyRewards_popup/Panel/Calendar/Day " + std::to_string(k + 1) + "/Check");
  }
  std::string Text(const std::string& path) { return Find(path).GetComponent<engine::Label>()->text; }
  static constexpr const char* kClaim = "DailyRewards_popup/Panel/Claim";
};

TEST_F(DailyRewards, TheNextDayOffersTheNextPadWhichPaysOnceAndTheYearsEndCountsAsOneDay) {
  clock->Set(Noon("2025-12-30"));
  BootShipped("FlopHouse1");
  Step(1.5);
  EXPECT_EQ(Popup(), nullptr) << "no popup when the calendar is first seen";
  StartOn("2025-12-30");
  EXPECT_EQ(Popup(), nullptr);

  StartOn("2025-12-31");
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->currentDayIndex(), 1);
  EXPECT_TRUE(Taken(0)) << "the first sight counts as the first day";
  const uint64_t tokens = Tokens();
  // The pixel is worked out once, so the second tap lands on the same spot whatever the first one
  // did to the button.
  engine::Vec2 claim = CentreOf(kClaim);
  Tap(claim);
  Tap(claim);
  Step(1);
  EXPECT_EQ(Tokens(), tokens + 2) << "day two pays its two tokens once";
  EXPECT_EQ(Popup(), nullptr);

  StartOn("2025-12-31");
  EXPECT_EQ(Popup(), nullptr) << "the same day shows nothing";
  StartOn("2026-01-01");
  ASSERT_NE(Popup(), nullptr) << "the turn of the year is one day";
  EXPECT_EQ(Popup()->currentDayIndex(), 2);
}

TEST_F(DailyRewards, MissedDaysStartOverAndBadStoredDaysDoNotStopTheGame) {
  clock->Set(Noon("2025-05-01"));
  BootShipped("FlopHouse1");
  Step(1);
  StartOn("2025-05-02");
  ASSERT_NE(Popup(), nullptr);
  Popup()->Claim();
  Step(1);
  // The last claim was on 2 May, so 3 and 4 May were missed. A distance of three days breaks the
  // row and the calendar returns to index 0, with its stored index removed.
  StartOn("2025-05-05");
  ASSERT_NE(Popup(), nullptr) << "two missed days";
  EXPECT_EQ(Popup()->currentDayIndex(), 0);
  EXPECT_FALSE(Taken(0));
  EXPECT_FALSE(Saves().IsKeyPresent("CurrentDayIndex", game::SaveFileVariant::FlopHouseSpecific));
  const uint64_t gems = game::CurrencyManager::BaseInstance(*world)->Value();
  const uint64_t money = game::MoneyManager::BaseInstance(*world)->balance();
  Popup()->RV_Results(true);
  Popup()->RV_Results(true);
  Popup()->Claim();
  Step(1);
  EXPECT_GT(game::MoneyManager::BaseInstance(*world)->balance(), money) << "a video pays the first day";
  EXPECT_EQ(game::CurrencyManager::BaseInstance(*world)->Value(), gems) << "day one pays soft money only";

  // 31 February is a date for which DaysSince has no answer. The shelter then takes the visit as a
  // first sight: no popup, and today's day, 6, is written over the bad one.
  Saves().Save(31, "LastClaimDay", game::SaveFileVariant::FlopHouseSpecific);
  Saves().Save(2, "LastClaimMonth", game::SaveFileVariant::FlopHouseSpecific);
  StartOn("2025-05-06");
  EXPECT_EQ(Popup(), nullptr) << "31 February is read as a first sight";
  EXPECT_EQ(Saves().Load<int>("LastClaimDay", 0, game::SaveFileVariant::FlopHouseSpecific), 6);

  // A negative index reads as one past the calendar's end: back to the first day, and the next
  // day's pad is offered from there.
  const char* nextDays[] = {"2025-05-07", "2025-05-08"};
  // The visits fall on 7 and 8 May, each one day after the last recorded day, so the row is
  // unbroken and only the planted index is wrong. Both -4 and 7 must lead to pad 1.
  const int stored[] = {-4, 7};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(stored[k]);
    Saves().Save(stored[k], "CurrentDayIndex", game::SaveFileVariant::FlopHouseSpecific);
    StartOn(nextDays[k]);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->currentDayIndex(), 1);
    Popup()->Claim();
    Step(1);
    // The default of -1 makes a missing key fail here instead of passing for a stored index.
    EXPECT_EQ(Saves().Load<int>("CurrentDayIndex", -1, game::SaveFileVariant::FlopHouseSpecific), 1);
  }
}

// The calendar kept by a scene of its own: the popup's pads and buttons, run by the scene
// component, which checks the day itself and tells the scene when it appears and is done.
TEST_F(DailyRewards, ASceneCalendarChecksTheDayItselfPaysOnceAndTellsTheSceneWhenDone) {
  clock->Set(Noon("2025-05-01"));
  BootShipped("FlopHouse1");
  Step(1);
  // The shelter's own check saw the calendar first; the scene's starts it afresh.
  Saves().DeleteKey("LastClaimDay", game::SaveFileVariant::FlopHouseSpecific);
  Saves().DeleteKey("LastClaimMonth", game::SaveFileVariant::FlopHouseSpecific);
  int appeared = 0;
  int closed = 0;
  engine::Handle<engine::Object> last;
  // Replaces the previous popup with a new one under the UI canvas. The short step lets the old
  // one go first, because the parts are found by path and two popups of the same name would be
  // mixed up. The callback fills in the parts as the component is added; the listeners are
  // attached only afterwards, so the appear event has to come later than AddComponent.
  auto open = [&]() -> game::DailyRewardManager& {
    if (engine::Object* old = last.Get()) world->Destroy(*old);
    Step(0.1);
    auto* canvas = world->services.Get<game::RuntimeUIFeature>()->uiCanvasObject();
    engine::Object* view = world->services.Get<engine::Assets>()->Instantiate("UI/PopUp/DailyRewards_popup",
                                                                              &canvas->transform());
    last = engine::Handle<engine::Object>(view);
    auto& manager = view->AddComponent<game::DailyRewardManager>([&](game::DailyRewardManager& each) {
      each.CurrentRewardGroup =
          Find("DailyRewards_popup/Panel/Calendar").GetComponent<game::DailyRewardGroup>();
      each.ClaimButton = Find(kClaim).GetComponent<engine::Button>();
      each.RVClaimButton = Find("DailyRewards_popup/Panel/Double").GetComponent<engine::Button>();
      each.timeText = Find("DailyRewards_popup/Panel/Timer/Time").GetComponent<engine::Label>();
    });
    manager.onAppear.AddListener([&] { ++appeared; });
    manager.onClose.AddListener([&] { ++closed; });
    return manager;
  };

  // Never seen: the first pad is offered after a short wait.
  game::DailyRewardManager* manager = &open();
  // Half a second in, the popup has appeared but offers nothing; after one second in all, the pad
  // can be claimed.
  Step(0.5);
  EXPECT_EQ(appeared, 1);
  EXPECT_FALSE(manager->canClaim()) << "nothing is offered before the wait";
  Step(0.5);
  ASSERT_TRUE(manager->canClaim());
  EXPECT_EQ(manager->currentDayIndex(), 0);
  // Midnight is twelve hours after the noon set above, and a moment just short of twelve hours
  // reads as 11 h 59 m.
  EXPECT_EQ(Text("DailyRewards_popup/Panel/Timer/Time"), "11 h 59 m");
  const uint64_t money = game::MoneyManager::BaseInstance(*world)->balance();
  const engine::Vec2 claim = CentreOf(kClaim);
  Tap(claim);
  Tap(claim);
  const uint64_t paid = game::MoneyManager::BaseInstance(*world)->balance();
  EXPECT_GT(paid, money);
  Step(1.5);
  // The close event is still silent 1.5 seconds after the taps and has come by 2.5 seconds.
  EXPECT_EQ(closed, 0) << "the scene hears of the end after its delay";
  Step(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(game::MoneyManager::BaseInstance(*world)->balance(), paid) << "one pad, paid once";

  // The same day it hides itself; the next day offers the next pad.
  manager = &open();
  Step(1);
  EXPECT_FALSE(Shows("DailyRewards_popup")) << "already taken today";
  clock->Set(Noon("2025-05-02"));
  manager = &open();
  Step(1);
  EXPECT_TRUE(manager->canClaim());
  EXPECT_EQ(manager->currentDayIndex(), 1);
  // Reading the progress again must give the same offer, so loading twice does not move the
  // calendar on.
  manager->LoadProgress();
  EXPECT_TRUE(manager->canClaim()) << "the offered pad is kept in the shelter's file";
  EXPECT_EQ(manager->currentDayIndex(), 1);
  // One for each call of open(), including the same-day popup that went on to hide itself.
  EXPECT_EQ(appeared, 3);
}

TEST(DailyRewardPadTest, SoftRewardsRoundToHundredsFromAHundredUp) {
  struct Case {
    int bag;
    float coeff;
    float mult;
    int paid;
  };
  // Money bags below 10 read as 10, so small shares are taken of larger bags.
  const Case cases[] = {
      {99, 1, 2, 198}, {100, 1, 1, 100}, {149, 1, 2, 300}, {1234, 0.5f, 1, 600}, {1234, 0.5f, 2, 1200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bag);
    // Each case gets a game of its own, so no money bag value carries over to the next.
    support::GameRun run;
    ASSERT_TRUE(run.Start(SHELTER_CONTENT_DIR, "FlopHouse1"));
    run.world->services.Get<game::RewardsValueFeature>()->SetMoneyBagValue(c.bag);
    game::DailyRewardPad* pad = &run.world->CreateObject("Pad").AddComponent<game::DailyRewardPad>();
    run.world->services.Inject(pad);
    EXPECT_EQ(pad->CalculateRewardIncome(c.coeff, c.mult), c.paid);
  }
}

}  // namespace
