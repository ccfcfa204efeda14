/*
 * Checks the money earned while the player is away. Quitting or pausing stores the exit moment as
 * text under LastExitTime, the return measures the time since then and offers an income, and the
 * claim deletes the moment so that one absence does not pay twice. The shelter's own feature and
 * the scene's manager share that key; the manager writes local time and passes its income to event
 * listeners instead of a popup. The tests move the clock with Wait and delete the key where a
 * fresh absence must begin.
 */
#include <gtest/gtest.h>

#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/DateText.h"
#include "game/meta/MetaScreen.h"
#include "game/meta/offline_income/OfflineIncomeController.h"
#include "game/meta/offline_income/OfflineIncomeFeature.h"
#include "game/meta/offline_income/OfflineIncomeManager.h"
#include "game/meta/offline_income/RoundTripTime.h"
#include "support/ExpectLog.h"

namespace {

using game::RoundTripTime;
using support::kHour;
using support::kMinute;

TEST(RoundTripTimeTest, WritesSevenFractionDigitsAndReadsOnlyItsOwnForm) {
  // A tick is 100 ns, so 1234567 ticks are 0.1234567 s and fill the seven digits without rounding.
  const engine::Ticks moment = *game::DateText::ParseDate("2025-05-01") + 12 * kHour + 30 * kMinute + 1234567;
  EXPECT_EQ(RoundTripTime::Format(moment), "2025-05-01T12:30:00.1234567Z");
  EXPECT_EQ(RoundTripTime::Parse("2025-05-01T12:30:00.1234567Z"), moment);
  // 14:30 at two hours ahead of UTC is 12:30 UTC, so the offset is subtracted and both texts give
  // the same ticks.
  EXPECT_EQ(RoundTripTime::Parse("2025-05-01T14:30:00.1234567+02:00"), moment);
  // Each text breaks one part of the form: nothing at all, a space for the T, no fraction, month
  // 13, a letter among the digits, and an offset with a one-digit hour.
  for (const char* bad : {"", "2025-05-01 12:30:00", "2025-05-01T12:30:00Z", "2025-13-01T12:30:00.0000000Z",
                          "2025-05-01T12:30:00.000000xZ", "2025-05-01T12:30:00.0000000+2:00"}) {
    EXPECT_FALSE(RoundTripTime::Parse(bad)) << bad;
  }
}

class OfflineIncome : public support::MetaScreen {
 protected:
  game::OfflineIncomeFeature& Feature() { return *world->services.Get<game::OfflineIncomeFeature>(); }
  game::ISaveFeature& Saves() { return *world->services.Get<game::ISaveFeature>(); }
  game::OfflineIncomeController* Popup() { return world->FindFirst<game::OfflineIncomeController>(); }
  uint64_t Money() { return game::MoneyManager::BaseInstance(*world)->balance(); }
  uint64_t Gems() { return game::CurrencyManager::BaseInstance(*world)->Value(); }
  bool Stored() { return Saves().IsKeyPresent("LastExitTime", game::SaveFileVariant::FlopHouseSpecific); }
  /// Leaves (the quit stores the moment), stays away, and comes back to the loading screen's
  /// measurement with a money bag of 1,000.
  void AwayFor(engine::Ticks away) {
    // The first restart quits and stores the moment. The second quits again after the wait but
    // finds a moment already kept and leaves it, so the absence is counted from the first quit.
    Restart("FlopHouse1");
    Wait(away);
    Restart("FlopHouse1");
    Step(0.5);
    // The bag is fixed after the restart and before the measurement, so that the expected incomes
    // do not depend on the shelter's progress.
    world->services.Get<game::RewardsValueFeature>()->SetMoneyBagValue(1000);
    Feature().CalculateOfflineIncome();
    Step(0.7);
  }
  static constexpr const char* kPanel = "OfflineIncome_popup/Panel";
};

TEST_F(OfflineIncome, AbsencesPayByTheMoneyBagUpToTwoHours) {
  BootShipped("FlopHouse1");
  Feature().Unlock();
  struct Case {
    const char* what;
    engine::Ticks away;
    bool popup;
    int income;
  };
  // Two hours or more pay 1,100 for a bag of 1,000. Half an hour is a quarter of that limit and
  // pays 1,100 / 4 = 275, while five hours are cut to two. An absence just under five minutes, or
  // a negative one, opens no popup.
  const Case cases[] = {
      {"four minutes 59", 4 * kMinute + 59 * engine::kTicksPerSecond, false, 0},
      {"half an hour", 30 * kMinute, true, 275},
      {"five hours", 5 * kHour, true, 1100},
      {"the clock set back", -3 * kHour, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A case without a popup leaves its moment behind; unless it is deleted, the next quit would
    // keep the old moment and the absence would come out wrong.
    Saves().DeleteKey("LastExitTime", game::SaveFileVariant::FlopHouseSpecific);
    AwayFor(c.away);
    ASSERT_EQ(Popup() != nullptr, c.popup);
    if (!c.popup) {
      EXPECT_TRUE(Stored()) << "the moment stays for the next run";
      continue;
    }
    EXPECT_EQ(Popup()->offlineIncome(), c.income);
    const uint64_t money = Money();
    TapOn(std::string(kPanel) + "/Free/Button");
    Step(1);
    EXPECT_EQ(Money(), money + static_cast<uint64_t>(c.income));
    EXPECT_FALSE(Stored()) << "a claim starts the next absence";
  }
}

TEST_F(OfflineIncome, TheGemsAreSpentOnceAndOnlyForAnIncomeStillOwed) {
  BootShipped("FlopHouse1");
  Feature().Unlock();
  game::CurrencyManager::BaseInstance(*world)->Add(10, "test");
  Saves().DeleteKey("LastExitTime", game::SaveFileVariant::FlopHouseSpecific);
  AwayFor(5 * kHour);
  ASSERT_NE(Popup(), nullptr);
  const uint64_t money = Money();
  const uint64_t gems = Gems();
  // A pause before the claim must not use up the save that the quit after it needs.
  world->ApplicationPause(true);
  world->ApplicationPause(false);
  engine::Vec2 paid = CentreOf(std::string(kPanel) + "/Gems/Button");
  engine::Vec2 free = CentreOf(std::string(kPanel) + "/Free/Button");
  // The second paid tap and the free tap come after the claim has been made, so neither may spend
  // gems or add money again.
  Tap(paid);
  Tap(paid);
  Tap(free);
  Step(1);
  EXPECT_EQ(Gems(), gems - 3);
  // The five hours are capped at 1,100, and the paid button adds a tenth: 1,100 + 110 = 1,210.
  EXPECT_EQ(Money(), money + 1210);
  EXPECT_EQ(Popup(), nullptr);

  // The quit after that claim keeps a moment, so the next absence pays; a popup whose moment
  // has gone (paid elsewhere) takes no gems.
  AwayFor(5 * kHour);
  ASSERT_NE(Popup(), nullptr);
  // The popup stays open while its moment disappears, which leaves a button on screen with no
  // income behind it.
  Saves().DeleteKey("LastExitTime", game::SaveFileVariant::FlopHouseSpecific);
  const uint64_t before = Gems();
  Popup()->TryToBuy();
  EXPECT_EQ(Gems(), before);
}

TEST_F(OfflineIncome, AnEmptyOrBrokenMomentIsDeletedAndAPauseStoresOne) {
  BootShipped("FlopHouse1");
  Feature().Unlock();
  for (const char* bad : {"", "yesterday"}) {
    SCOPED_TRACE(bad);
    // Saved as raw text, so the restart finds a key that is present but holds no readable moment.
    Saves().SaveText(bad, "LastExitTime", game::SaveFileVariant::FlopHouseSpecific);
    Restart("FlopHouse1");
    Step(0.2);
    // The two texts take different paths: the empty one is reported as empty before parsing, the
    // other as a failed parse. Both end with the key deleted.
    support::ExpectLog::Error(*bad ? "Failed to parse last exit time" : "Last exit time is null or empty");
    Feature().CalculateOfflineIncome();
    EXPECT_FALSE(Stored());
    EXPECT_EQ(Popup(), nullptr);
  }
  world->ApplicationPause(true);
  EXPECT_TRUE(Stored());
  const std::string first = *Saves().LoadText("LastExitTime", game::SaveFileVariant::FlopHouseSpecific);
  Wait(kHour);
  // A second pause an hour later finds the key present and keeps the earlier text, so repeated
  // pauses do not shorten the absence.
  world->ApplicationPause(true);
  EXPECT_EQ(*Saves().LoadText("LastExitTime", game::SaveFileVariant::FlopHouseSpecific), first)
      << "never overwritten";
  // Despite its name, adding minutes moves the stored moment back, which makes the absence 30
  // minutes longer.
  Feature().AddMinutesToLastExitTime(30);
  EXPECT_EQ(RoundTripTime::Parse(*Saves().LoadText("LastExitTime", game::SaveFileVariant::FlopHouseSpecific)),
            *RoundTripTime::Parse(first) - 30 * kMinute);
}

// The scene's own offline income: off until the scene switches it on, it keeps local time and
// hands the income to the scene's event lists, which pay it.
TEST_F(OfflineIncome, ASceneOfflineIncomeKeepsLocalTimeAndHandsTheIncomeOverOnce) {
  // Local time is put two hours ahead of UTC so that the offset written by the manager can be told
  // from a plain UTC moment.
  clock->SetOffset(2 * kHour);
  BootShipped("FlopHouse1");
  Saves().DeleteKey("LastExitTime", game::SaveFileVariant::FlopHouseSpecific);
  auto& manager = world->CreateObject("Offline").AddComponent<game::OfflineIncomeManager>();
  std::vector<int> shown, claimed;
  int notShown = 0;
  manager.OnShowIncome.AddListener([&](int income) { shown.push_back(income); });
  manager.OnClaimIncome.AddListener([&](int income) { claimed.push_back(income); });
  manager.OnNotShowingPanel.AddListener([&] { ++notShown; });

  // The shelter's own offline income keeps its moment under the same key at a pause; the scene's
  // is asked by the scene's wiring here.
  manager.SaveExitTime();
  manager.CalculateOfflineIncome();
  EXPECT_FALSE(Stored()) << "switched off, it keeps nothing";
  EXPECT_TRUE(shown.empty());

  manager.EnableOfflineIncome();
  manager.SaveExitTime();
  ASSERT_TRUE(Stored());
  const std::string stored = *Saves().LoadText("LastExitTime", game::SaveFileVariant::FlopHouseSpecific);
  // The date, the T, the time and the seven-digit fraction take 10 + 1 + 8 + 8 = 27 characters,
  // counting the point, so the offset begins at index 27.
  EXPECT_EQ(stored.substr(27), "+02:00") << stored;
  Wait(3 * kMinute);
  manager.CalculateOfflineIncome();
  EXPECT_EQ(notShown, 1) << "three minutes are too few";

  // The refused measurement kept the moment, so 3 + 27 minutes add up to the half hour measured
  // next.
  Wait(27 * kMinute);
  manager.CalculateOfflineIncome();
  const int bag = game::RewardManager::Instance(*world)->GetMoneyBagValue();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NEAR(shown[0], bag * 0.5, 1) << "half an hour of a bag an hour";
  // The multiplier is set after the income was shown and applies at the claim: the listener for
  // showing got the plain amount, the one for claiming gets twice that.
  manager.SetIncomeMultiplier(2);
  manager.ClaimOfflineIncome();
  manager.ClaimOfflineIncome();
  EXPECT_EQ(claimed, std::vector<int>{2 * shown[0]}) << "one absence, paid once";
  EXPECT_FALSE(Stored());

  // By the minute: ten and the scene's income for each of the minutes away, at most two hours.
  manager.IsRewardByRewardManager = false;
  manager.AddSceneIncome(5);
  // The claim removed the moment, so a new one has to be stored before the next absence can be
  // measured.
  manager.ResaveExitTime();
  Wait(5 * kHour);
  manager.CalculateOfflineIncome();
  ASSERT_EQ(shown.size(), 2u);
  // Ten and the scene's 5 make 15 a minute; 300 minutes away are cut to 120, which gives 1,800.
  EXPECT_EQ(shown[1], 120 * 15);
  manager.AddMinutesToLastExitTime(30);
  // Showing the income without claiming it leaves the moment in place, so it still lies five hours
  // back, plus the 30 minutes just added. The offset passed in is the local one that the text was
  // written with.
  EXPECT_EQ(RoundTripTime::ParseLenient(
                *Saves().LoadText("LastExitTime", game::SaveFileVariant::FlopHouseSpecific), 2 * kHour),
            clock->UtcNow() - 5 * kHour - 30 * kMinute);
}

}  // namespace
