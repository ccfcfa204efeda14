#include <gtest/gtest.h>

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

/// The meta-game's screens across the calendar: the turn of the year and a long absence, met
/// by starting the game again on a later date.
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

}  // namespace
