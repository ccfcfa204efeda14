#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene/World.h"
#include "game/economy/buy_pads/BuyPadServices.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/DateText.h"
#include "game/meta/MetaScreen.h"
#include "game/meta/daily_rewards/DailyRewardsController.h"
#include "game/meta/endless_offer/EndlessOfferController.h"
#include "game/meta/endless_offer/EndlessOfferFeature.h"
#include "game/meta/offline_income/OfflineIncomeController.h"
#include "game/meta/offline_income/OfflineIncomeFeature.h"

namespace {

using support::kDay;
using support::kHour;

/// The meta-game's screens across the calendar: the next day, missed days, the turn of the
/// year, a clock set back and a long absence, met by starting the game again on another date.
class Calendar : public support::MetaScreen {
 protected:
  void At(const char* date, int hour) { clock->Set(*game::DateText::ParseDate(date) + hour * kHour); }
  void StartAgain() {
    Restart("FlopHouse1");
    StepPastCover();
    Step(1);
  }
  void TapAndWait(const std::string& path) {
    TapOn(path);
    Step(0.1);
  }
  uint64_t Money() { return game::MoneyManager::BaseInstance(*world)->balance(); }
  game::ISaveFeature& Saves() { return *world->services.Get<game::ISaveFeature>(); }
  game::EndlessOfferFeature& Endless() { return *world->services.Get<game::EndlessOfferFeature>(); }
  static constexpr const char* kDaily = "Shop_Main_popup/Panel/List/Content/--DailyOffers--/Daily";
};

TEST_F(Calendar, TheTurnOfTheYearGivesTheDailyGiftAgainAndStartsTheEndlessChainOver) {
  At("2025-12-31", 22);
  BootShipped("FlopHouse1");
  StepPastCover();
  Step(1);
  TapAndWait("--CURRENCIES--/Gem");
  Step(1);
  EXPECT_FALSE(Shows(std::string(kDaily) + "/Videos")) << "the day's first gift is free";
  TapAndWait(std::string(kDaily) + "/Buy");
  Step(2);
  TapAndWait("PurchaseShowcase/Panel/Claim");
  Step(1);
  TapAndWait("--CURRENCIES--/Gem");
  Step(1);
  EXPECT_TRUE(Shows(std::string(kDaily) + "/Videos")) << "later the same day it takes a video";
  TapAndWait("Shop_Main_popup/Panel/Close");
  Step(1);

  world->services.Get<game::IDelayedUnlocks>()->TryUnlockAt(5);
  Step(5.5);
  TapAndWait("EndlessOffer_Button");
  Step(1);
  game::EndlessOffer_Offer* first = Endless().endlessOfferController->offers.front().Get();
  TapAndWait("EndlessOffer/Panel/Row/" + first->object().name + "/Claim");
  Step(4);
  ASSERT_EQ(Endless().LoadProgress(), 1);

  At("2026-01-01", 1);
  StartAgain();
  EXPECT_EQ(Endless().LoadProgress(), 0) << "a new year's day is a new day for the chain";
  ASSERT_TRUE(Shows("DailyRewards_popup")) << "and for the reward calendar";
  TapAndWait("DailyRewards_popup/Panel/Claim");
  Step(1.5);
  TapAndWait("--CURRENCIES--/Gem");
  Step(1);
  EXPECT_FALSE(Shows(std::string(kDaily) + "/Videos")) << "and the gift is free again";
  EXPECT_EQ(Saves().Load<int>("DailyOfferGems", -1, game::SaveFileVariant::FlopHouseSpecific), 0);
}

TEST_F(Calendar, ALongAbsenceStartsTheRewardCalendarOverAndThenPaysTheOfflineIncomeOnce) {
  At("2025-06-01", 12);
  BootShipped("FlopHouse1");
  StepPastCover();
  world->services.Get<game::OfflineIncomeFeature>()->Unlock();
  StartAgain();  // the quit keeps the moment the game was left
  Saves().Save(3, "CurrentDayIndex", game::SaveFileVariant::FlopHouseSpecific);

  Wait(40 * kDay);
  StartAgain();
  // The reward calendar, asked for as the shelter starts, comes first: forty days away start it
  // over. The offline income waits behind it, unasked.
  auto* calendar = world->FindFirst<game::DailyRewardsController>();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->currentDayIndex(), 0);
  EXPECT_FALSE(Shows("OfflineIncome_popup"));
  TapAndWait("DailyRewards_popup/Panel/Claim");
  Step(1.5);
  ASSERT_TRUE(Shows("OfflineIncome_popup")) << "the income is offered on start";
  auto* income = world->FindFirst<game::OfflineIncomeController>();
  const int owed = income->offlineIncome();
  EXPECT_GT(owed, 0);
  const uint64_t money = Money();
  const engine::Vec2 free = CentreOf("OfflineIncome_popup/Panel/Free/Button");
  Tap(free);
  Tap(free);
  Step(1.5);
  EXPECT_EQ(Money(), money + static_cast<uint64_t>(owed)) << "paid once";
  EXPECT_FALSE(Shows("OfflineIncome_popup"));

  StartAgain();
  EXPECT_FALSE(Shows("OfflineIncome_popup")) << "nothing more is owed for the same absence";
}

TEST_F(Calendar, QuittingWithTheWelcomeBackOpenKeepsWhatIsOwedForTheNextStart) {
  At("2025-06-01", 12);
  BootShipped("FlopHouse1");
  StepPastCover();
  world->services.Get<game::OfflineIncomeFeature>()->Unlock();
  StartAgain();
  Wait(kHour);
  StartAgain();
  ASSERT_TRUE(Shows("OfflineIncome_popup"));
  const int owed = world->FindFirst<game::OfflineIncomeController>()->offlineIncome();
  const uint64_t money = Money();
  StartAgain();  // quit with the window up, and come straight back
  ASSERT_TRUE(Shows("OfflineIncome_popup")) << "the absence is still owed";
  EXPECT_GE(world->FindFirst<game::OfflineIncomeController>()->offlineIncome(), owed);
  EXPECT_EQ(Money(), money) << "nothing was paid by the quit";
  TapAndWait("OfflineIncome_popup/Panel/Free/Button");
  Step(1.5);
  EXPECT_GT(Money(), money);
  StartAgain();
  EXPECT_FALSE(Shows("OfflineIncome_popup"));
}

/// One move of the wall clock between two visits, and what the screens then offer.
struct Move {
  const char* name;
  /// The day of the first visit that claims the calendar and the shop's free gift.
  const char* day;
  /// Days from that visit to the next, which may be fewer than none.
  int days;
  /// The reward calendar's day then offered, or -1 when it does not show.
  int calendarDay;
  bool welcomeBack;
  bool freeGift;
};

void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

class CalendarMoves : public Calendar, public testing::WithParamInterface<Move> {};

// Every visit is at noon. The calendar was first seen the day before `day` and its second day
// claimed on `day`; the shop's free gift was taken then too.
TEST_P(CalendarMoves, TheScreensFollowTheClockBetweenVisits) {
  const Move& move = GetParam();
  const engine::Ticks day = *game::DateText::ParseDate(move.day) + 12 * kHour;
  clock->Set(day - kDay);
  BootShipped("FlopHouse1");
  StepPastCover();
  world->services.Get<game::OfflineIncomeFeature>()->Unlock();
  clock->Set(day);
  StartAgain();
  ASSERT_TRUE(Shows("DailyRewards_popup"));
  TapAndWait("DailyRewards_popup/Panel/Claim");
  Step(1.5);
  if (Shows("OfflineIncome_popup")) {
    TapAndWait("OfflineIncome_popup/Panel/Free/Button");
    Step(1.5);
  }
  TapAndWait("--CURRENCIES--/Gem");
  Step(1);
  TapAndWait(std::string(kDaily) + "/Buy");
  Step(2);
  TapAndWait("PurchaseShowcase/Panel/Claim");
  Step(1);
  ASSERT_FALSE(Shows("Shop_Main_popup")) << "the gift's showcase closes the shop";

  clock->Set(day + move.days * kDay);
  StartAgain();
  auto* calendar = world->FindFirst<game::DailyRewardsController>();
  EXPECT_EQ(calendar != nullptr ? calendar->currentDayIndex() : -1, move.calendarDay);
  if (calendar != nullptr) {
    TapAndWait("DailyRewards_popup/Panel/Claim");
    Step(1.5);
  }
  EXPECT_EQ(Shows("OfflineIncome_popup"), move.welcomeBack);
  if (Shows("OfflineIncome_popup")) {
    const uint64_t money = Money();
    const int owed = world->FindFirst<game::OfflineIncomeController>()->offlineIncome();
    TapAndWait("OfflineIncome_popup/Panel/Free/Button");
    Step(1.5);
    EXPECT_EQ(Money(), money + static_cast<uint64_t>(owed));
  }
  TapAndWait("--CURRENCIES--/Gem");
  Step(1);
  ASSERT_TRUE(Shows("Shop_Main_popup"));
  EXPECT_EQ(!Shows(std::string(kDaily) + "/Videos"), move.freeGift);
}

// The calendar counts days by day and month: a clock set back a day finds the last claim a year
// ago and starts the calendar over, while the shop's gift, which keeps the whole date, waits for
// the next day.
INSTANTIATE_TEST_SUITE_P(Moves, CalendarMoves,
                         testing::Values(Move{"NextDay", "2025-06-15", 1, 2, true, true},
                                         Move{"OneMissedDay", "2025-06-15", 2, -1, true, true},
                                         Move{"TwoMissedDays", "2025-06-15", 3, 0, true, true},
                                         Move{"TurnOfTheYear", "2025-12-31", 1, 2, true, true},
                                         Move{"ClockSetBack", "2025-06-15", -1, 0, false, false},
                                         Move{"LongAbsence", "2025-06-15", 40, 0, true, true}),
                         [](const testing::TestParamInfo<Move>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
