/*
 * Checks the rules of the money, gem and token managers against fakes: how an add becomes a
 * balance change and an event, when a purchase is refused, and which manager instance serves the
 * run. Tables of cases reuse one manager, so each row sets the state it depends on and detaches
 * its listeners before the next. Many of the numbers sit at the edges of float, 32-bit and 64-bit
 * ranges, where a careless conversion would show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/economy/currencies/CurrencyFixture.h"
#include "support/ExpectLog.h"

namespace game::testing_currencies {
namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

using MoneyAdds = CurrencyFixture;

// One add with its setup and outcome. The event can differ from the change in balance: at the top
// of the range the balance rises by 2 while the event still says 5.
struct AddCase {
  const char* what;
  uint64_t balance;
  float multiplier;
  // A fraction added to the base: 0.1 turns a tip of 100 into 110.
  float tipsBoost;
  int value;
  MoneySourceType source;
  uint64_t expectedBalance;
  int expectedEvent;
};

TEST_F(MoneyAdds, AddsApplyMultiplierAndBoostExactlyAndNeverWrapOrShrink) {
  // 2^24 + 1 is the first whole number a float cannot hold, so that row fails if the sum passes
  // through single precision. With a boost of -3, 100 * (1 - 3) would be -200; the add must stop
  // at 0 instead, leaving the balance at 7 and reporting 0. From kMax - 2, adding 5 must stop at
  // kMax and not wrap round to 2.
  const std::vector<AddCase> cases = {
      {"plain", 0, 1, 0, 50, MoneySourceType::Other, 50, 50},
      {"a negative add adds its magnitude", 10, 1, 0, -50, MoneySourceType::Other, 60, 50},
      {"tips boost", 0, 1, 0.1f, 100, MoneySourceType::Tips, 110, 110},
      {"the boost is for tips only", 0, 1, 0.1f, 100, MoneySourceType::Other, 100, 100},
      {"multiplier", 0, 2.5f, 0, 10, MoneySourceType::Other, 25, 25},
      {"exact above single precision", 1u << 24, 1, 0, 1, MoneySourceType::Other, (1u << 24) + 1, 1},
      {"a banknote counts at 2^27", 1u << 27, 1, 0, 5, MoneySourceType::Other, (1u << 27) + 5, 5},
      {"a negative bonus never takes more than the base", 7, 1, -3, 100, MoneySourceType::Tips, 7, 0},
      {"the balance stops at the top", kMax - 2, 1, 0, 5, MoneySourceType::Other, kMax, 5},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All rows share one manager, so balance, multiplier and boost are set every time, even where
    // a row uses the neutral value.
    money->SetCount(c.balance);
    money->SetMultiplier(c.multiplier);
    boosts->boosts[PlayerBoostType::TipsIncome] = c.tipsBoost;
    std::vector<int> events;
    auto listener = money->OnAddMoney.AddListener([&](int amount) { events.push_back(amount); });
    dailyTasks.progress.clear();
    money->Add(c.value, c.source);
    // The listener captures this row's local vector, so it has to go before the row ends.
    money->OnAddMoney.RemoveListener(listener);
    EXPECT_EQ(money->Money(), c.expectedBalance);
    // Exactly one event is expected per add, even when the amount comes to 0.
    EXPECT_EQ(events, std::vector<int>{c.expectedEvent});
    // The daily task hears the value as passed, before multiplier and boost.
    ASSERT_EQ(dailyTasks.progress.size(), 1u);
    EXPECT_EQ(dailyTasks.progress[0], std::make_pair(std::string("earn_money"), c.value));
  }
}

TEST_F(MoneyAdds, FloatAddsTruncateAndSaturateAndHugeAmountsReportTheTop) {
  // Fractions are cut, not rounded, and the sign is dropped: 12.9 adds 12 and -7.9 adds 7, which
  // makes 19.
  money->Add(12.9f);
  EXPECT_EQ(money->Money(), 12u);
  // Converting NaN to an integer is undefined in C++, so the add has to catch it before the cast
  // and change nothing.
  money->Add(std::nanf(""));
  EXPECT_EQ(money->Money(), 12u);
  money->Add(-7.9f);
  EXPECT_EQ(money->Money(), 19u);

  // An add beyond 32 bits through the multiplier reports the largest int, not a wrapped one.
  money->SetCount(0);
  // The multiplier is stored as its magnitude, so -4 works as 4.
  money->SetMultiplier(-4);
  EXPECT_FLOAT_EQ(money->Multiplier, 4);
  std::vector<int> events;
  money->OnAddMoney.AddListener([&](int amount) { events.push_back(amount); });
  // 2147483647 * 4 is about 8.59 billion, beyond even an unsigned 32-bit value. The balance is 64
  // bits wide and holds it; the event carries an int and is capped. The balance is checked with a
  // lower bound, which leaves room for float rounding.
  money->Add(std::numeric_limits<int>::max(), MoneySourceType::Other);
  EXPECT_GT(money->Money(), uint64_t{std::numeric_limits<uint32_t>::max()});
  EXPECT_EQ(events, std::vector<int>{std::numeric_limits<int>::max()});
}

TEST_F(MoneyAdds, EveryAddRefreshesTheLabelsThenSavesThenRaisesTheEvent) {
  std::vector<std::string> order;
  // Both callbacks write to one list, which captures their relative order. Reading the balance
  // inside the hook also proves that it is updated before the hook runs.
  money->AfterAdd.Add([&] { order.push_back("after add " + std::to_string(money->Money())); });
  money->OnAddMoney.AddListener([&](int amount) { order.push_back("event " + std::to_string(amount)); });
  // An add of 0 goes through the same steps as any other.
  money->Add(0, MoneySourceType::Other);
  money->Add(3, MoneySourceType::MoneyStack);
  EXPECT_EQ(order, (std::vector<std::string>{"after add 0", "event 0", "after add 3", "event 3"}));
}

using Spending = CurrencyFixture;

TEST_F(Spending, ABuyIsAllOrNothingAndRefusesWhatCanBuyRefuses) {
  struct Case {
    const char* what;
    uint64_t balance;
    uint64_t price;
    bool bought;
  };
  // As a float, a price of 2^24 + 1 would round down to 2^24 and wrongly be covered, so the
  // comparison has to stay in integers. The 2^40 row would fail if either side were cut to 32
  // bits.
  const std::vector<Case> cases = {
      {"covered", 100, 100, true},
      {"short by one", 99, 100, false},
      {"no rounding of the price at 2^24 + 1", 1u << 24, (1u << 24) + 1, false},
      {"a 64-bit price", uint64_t{1} << 40, (uint64_t{1} << 40) - 1, true},
      {"the top", kMax, kMax, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    money->SetCount(c.balance);
    dailyTasks.progress.clear();
    int saves = 0;
    int gives = 0;
    // The hook and the event are counted separately, because a refused purchase must trigger
    // neither, and a successful one must trigger each once.
    auto save = money->AfterBuy.Add([&] { ++saves; });
    auto give = money->OnGiveMoney.AddListener([&] { ++gives; });
    EXPECT_EQ(money->CanBuy(c.price), c.bought);
    EXPECT_EQ(money->Buy(c.price), c.bought);
    money->AfterBuy.Remove(save);
    money->OnGiveMoney.RemoveListener(give);
    EXPECT_EQ(money->Money(), c.bought ? c.balance - c.price : c.balance);
    EXPECT_EQ(saves, c.bought ? 1 : 0);
    EXPECT_EQ(gives, c.bought ? 1 : 0);
    // A successful purchase reports progress to the daily tasks once; a refused one stays silent.
    EXPECT_EQ(dailyTasks.progress.size(), c.bought ? 1u : 0u);
  }
}

TEST_F(Spending, NegativePricesCountAsUnsignedAndAreRefused) {
  // The price -1 becomes the unsigned 32-bit value 4294967295. A balance one below that refuses
  // it, and a balance of exactly that much pays it and drops to 0.
  money->SetCount(4294967294u);
  EXPECT_FALSE(money->CanBuy(-1));
  EXPECT_FALSE(money->Buy(-1));
  money->SetCount(4294967295u);
  EXPECT_TRUE(money->CanBuy(-1));
  EXPECT_TRUE(money->Buy(-1));
  EXPECT_EQ(money->Money(), 0u);
}

TEST_F(Spending, GemsAndTokensRememberTheirLastExpenseAndReportTheirOwnTasks) {
  gems->SetCount(30);
  EXPECT_FALSE(gems->Buy(31));
  // A refused purchase must not count as an expense, so the value is still 0 here.
  EXPECT_EQ(gems->LastExpense(), 0u);
  EXPECT_TRUE(gems->Buy(12));
  EXPECT_EQ(gems->Value(), 18u);
  EXPECT_EQ(gems->LastExpense(), 12u);
  ASSERT_EQ(dailyTasks.progress.size(), 1u);
  EXPECT_EQ(dailyTasks.progress[0].first, "spend_diamonds");

  tokens->SetCount(5);
  EXPECT_TRUE(tokens->Buy(5));
  EXPECT_EQ(tokens->LastExpense(), 5u);
  EXPECT_EQ(dailyTasks.progress.size(), 1u);  // tokens report no daily task
}

using GemsAndTokens = CurrencyFixture;

TEST_F(GemsAndTokens, AddsTakeTheMagnitudeAndPassTheSignedValueOn) {
  std::vector<int> gemEvents;
  std::vector<int> tokenEvents;
  gems->OnAddMoney.AddListener([&](int value) { gemEvents.push_back(value); });
  tokens->OnAddToken.AddListener([&](int value) { tokenEvents.push_back(value); });
  gems->Add(5, "");
  gems->Add(-3, "RV");
  gems->Add(2.7f, "RV");
  // 5 + 3 + 2 = 10: the balance takes magnitudes, and 2.7 is cut to 2. The events keep the sign,
  // so a listener hears -3 for an add that raised the balance by 3.
  EXPECT_EQ(gems->Value(), 10u);
  EXPECT_EQ(gemEvents, (std::vector<int>{5, -3, 2}));
  EXPECT_TRUE(dailyTasks.progress.empty());  // gems earn no daily task

  // A token add of 0 still saves, re-checks progression and raises its event.
  int saves = 0;
  tokens->AfterAdd.Add([&] { ++saves; });
  tokens->Add(0);
  tokens->Add(-4);
  EXPECT_EQ(tokens->Value(), 4u);
  EXPECT_EQ(saves, 2);
  // One progression check for each of the two adds, including the one of 0.
  EXPECT_EQ(progression.checks, 2);
  EXPECT_EQ(tokenEvents, (std::vector<int>{0, -4}));
}

using Instances = CurrencyFixture;

TEST_F(Instances, TheFirstManagerOfEachKindServesTheRunAndALaterOneDestroysItsObject) {
  EXPECT_EQ(MoneyManager::BaseInstance(world), money);
  EXPECT_EQ(CurrencyManager::BaseInstance(world), gems);
  EXPECT_EQ(TokenManager::BaseInstance(world), tokens);
  // The expected errors are announced before the duplicates are created.
  support::ExpectLog::Error("MoneyManager singleton already exists! Destroying duplicate instance.");
  support::ExpectLog::Error("TokenManager singleton already exists! Destroying duplicate instance.");
  engine::Object& second = world.CreateObject("Second");
  // A handle can still be asked whether its object is alive after the object is destroyed; a plain
  // reference could not.
  engine::Handle<engine::Object> secondHandle(&second);
  second.AddComponent<MoneyManager>();
  engine::Object& third = world.CreateObject("Third");
  third.AddComponent<TokenManager>();
  // The duplicates are checked after a frame, so their removal need not happen inside
  // AddComponent.
  StepFrames(1);
  EXPECT_FALSE(secondHandle.IsAlive());
  EXPECT_EQ(MoneyManager::BaseInstance(world), money);
  EXPECT_EQ(TokenManager::BaseInstance(world), tokens);

  // The run's managers outlive a shelter change.
  world.LoadScene("FlopHouse2");
  StepFrames(1);
  EXPECT_EQ(MoneyManager::BaseInstance(world), money);
}

TEST_F(Instances, CollectedBanknotesArePooledPerAreaUntilTheCollectionEnds) {
  money->OnMoneyCollected(5, "Room", "Corridor", 2, MoneySourceType::Tips);
  EXPECT_EQ(money->Money(), 5u);
  EXPECT_EQ(money->pooledArea(), "Corridor");
  // A later banknote replaces the pooled source and level, so the pool describes the latest one:
  // "Bed" at level 3 in place of "Room" at level 2.
  money->AddCollected("Bed", "Corridor", 3);
  EXPECT_EQ(money->pooledSource(), "Bed");
  EXPECT_EQ(money->pooledSourceLevel(), 3);
  // Ending the collection clears the pool but leaves the money, which was credited when the
  // banknote was collected.
  money->OnMoneyCollectedEnd();
  EXPECT_EQ(money->pooledArea(), "");
  EXPECT_EQ(money->pooledSourceLevel(), 0);
}

}  // namespace
}  // namespace game::testing_currencies
