#include <gtest/gtest.h>

#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/DateText.h"
#include "game/meta/MetaScreen.h"
#include "game/meta/daily_rewards/DailyRewardFeature.h"
#include "game/meta/daily_rewards/DailyRewardPad.h"
#include "game/meta/daily_rewards/DailyRewardsController.h"

namespace {

using game::DailyRewardFeature;
using support::kDay;
using support::kHour;

engine::Ticks Noon(const char* date) { return *game::DateText::ParseDate(date) + 12 * kHour; }

TEST(DailyRewardDays, TheLastChangeIsTheLatestSuchDateNotAfterToday) {
  struct Case {
    int day, month;
    const char* today;
    std::optional<int> days;
  };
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
  game::DailyRewardsController* Popup() { return world->FindFirst<game::DailyRewardsController>(); }
  game::ISaveFeature& Saves() { return *world->services.Get<game::ISaveFeature>(); }
  uint64_t Tokens() { return game::TokenManager::BaseInstance(*world)->Value(); }
  void StartOn(const char* date) {
    clock->Set(Noon(date));
    Restart("FlopHouse1");
    Step(1.5);
  }
  bool Taken(int k) {
    return Shows("DailyRewards_popup/Panel/Calendar/Day " + std::to_string(k + 1) + "/Check");
  }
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

  Saves().Save(31, "LastClaimDay", game::SaveFileVariant::FlopHouseSpecific);
  Saves().Save(2, "LastClaimMonth", game::SaveFileVariant::FlopHouseSpecific);
  StartOn("2025-05-06");
  EXPECT_EQ(Popup(), nullptr) << "31 February is read as a first sight";
  EXPECT_EQ(Saves().Load<int>("LastClaimDay", 0, game::SaveFileVariant::FlopHouseSpecific), 6);

  // A negative index reads as one past the calendar's end: back to the first day, and the next
  // day's pad is offered from there.
  const char* nextDays[] = {"2025-05-07", "2025-05-08"};
  const int stored[] = {-4, 7};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(stored[k]);
    Saves().Save(stored[k], "CurrentDayIndex", game::SaveFileVariant::FlopHouseSpecific);
    StartOn(nextDays[k]);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->currentDayIndex(), 1);
    Popup()->Claim();
    Step(1);
    EXPECT_EQ(Saves().Load<int>("CurrentDayIndex", -1, game::SaveFileVariant::FlopHouseSpecific), 1);
  }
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
    support::GameRun run;
    ASSERT_TRUE(run.Start(SHELTER_CONTENT_DIR, "FlopHouse1"));
    run.world->services.Get<game::RewardsValueFeature>()->SetMoneyBagValue(c.bag);
    game::DailyRewardPad* pad = &run.world->CreateObject("Pad").AddComponent<game::DailyRewardPad>();
    run.world->services.Inject(pad);
    EXPECT_EQ(pad->CalculateRewardIncome(c.coeff, c.mult), c.paid);
  }
}

}  // namespace
