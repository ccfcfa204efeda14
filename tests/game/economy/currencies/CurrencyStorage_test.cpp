/*
 * Covers the components that move balances between the managers and the save store, the one that
 * sets the start money, and the switch that tells whether gems cover a price. The savers get their
 * key while being added; load and save can be called directly, while following a manager's changes
 * depends on the saver having started, which takes a frame. Expected values are read from the
 * store itself, so a saver is never checked against its own answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/currencies/CurrencyFixture.h"
#include "game/economy/currencies/CurrencySavers.h"
#include "game/economy/currencies/HardCurrencyActivator.h"
#include "game/economy/currencies/StartMoneyController.h"

namespace game::testing_currencies {
namespace {

using CurrencySavers = CurrencyFixture;

TEST_F(CurrencySavers, AnAbsentKeyLeavesTheBalanceAndAStoredOneReplacesIt) {
  gems->SetCount(9);
  money->SetCount(70);
  engine::Object& holder = world.CreateObject("Savers");
  auto& gemSaver =
      holder.AddComponent<Save_LoadCurrency>([](Save_LoadCurrency& saver) { saver.Key = "Gems"; });
  auto& moneySaver = holder.AddComponent<Save_LoadMoney>([](Save_LoadMoney& saver) { saver.Key = "Cash"; });
  // Neither key has been stored yet, so loading must keep the balances and not reset them to 0.
  gemSaver.Load();
  moneySaver.Load();
  EXPECT_EQ(gems->Value(), 9u);
  EXPECT_EQ(money->Money(), 70u);

  Store().Save(uint64_t{42}, "Gems", SaveFileVariant::General);
  // 2^40 does not fit in 32 bits, so this shows that the full width survives saving and loading.
  Store().Save(uint64_t{1} << 40, "Cash", SaveFileVariant::FlopHouseSpecific);
  gemSaver.Load();
  moneySaver.Load();
  EXPECT_EQ(gems->Value(), 42u);
  EXPECT_EQ(money->Money(), uint64_t{1} << 40);
}

TEST_F(CurrencySavers, GemAndTokenSaversFollowEveryChangeFromTheirStartAndTheMoneySaverWaitsToBeAsked) {
  engine::Object& holder = world.CreateObject("Savers");
  holder.AddComponent<Save_LoadCurrency>([](Save_LoadCurrency& saver) { saver.Key = "Gems"; });
  holder.AddComponent<Save_LoadToken>([](Save_LoadToken& saver) { saver.Key = "Tokens"; });
  auto& moneySaver = holder.AddComponent<Save_LoadMoney>([](Save_LoadMoney& saver) { saver.Key = "Cash"; });
  // The savers begin to listen when they start; without this frame the adds below would not be
  // written.
  StepFrames(1);
  gems->Add(3, "");
  tokens->Add(4);
  money->Add(5, MoneySourceType::Other);
  EXPECT_EQ(Store().Load<uint64_t>("Gems", 0, SaveFileVariant::General), 3u);
  EXPECT_EQ(Store().Load<uint64_t>("Tokens", 0, SaveFileVariant::General), 4u);
  // The money balance has changed, yet nothing is stored until Save() is called on its saver.
  EXPECT_FALSE(Store().IsKeyPresent("Cash", SaveFileVariant::FlopHouseSpecific));
  EXPECT_TRUE(gems->Buy(2));
  EXPECT_EQ(Store().Load<uint64_t>("Gems", 0, SaveFileVariant::General), 1u);
  moneySaver.Save();
  EXPECT_EQ(Store().Load<uint64_t>("Cash", 0, SaveFileVariant::FlopHouseSpecific), 5u);

  // A destroyed saver stops saving.
  world.Destroy(holder);
  StepFrames(1);
  // The balance goes from 1 to 11 while the stored value stays at 1.
  gems->Add(10, "");
  EXPECT_EQ(Store().Load<uint64_t>("Gems", 0, SaveFileVariant::General), 1u);
}

using StartMoney = CurrencyFixture;

TEST_F(StartMoney, TheStartMoneyReplacesTheBalance) {
  money->SetCount(500);
  auto& controller = world.CreateObject("Start").AddComponent<StartMoneyController>();
  controller.config = std::make_shared<StartMoneyConfig>();
  controller.config->cost = 250;
  controller.ApplyStartMoney();
  // 250, not 750: the configured cost overwrites the 500.
  EXPECT_EQ(money->Money(), 250u);
}

using GemSwitch = CurrencyFixture;

TEST_F(GemSwitch, AShortfallComparesThePriceWithTheWholeGemBalance) {
  struct Case {
    uint64_t gems;
    int price;
    bool shortfall;
  };
  // 2^32 + 5 gems cut to 32 bits would be 5 and look short of 10. A price of -1 read as unsigned
  // would be huge and look short at 0 gems. Neither may count as a shortfall.
  const std::vector<Case> cases = {
      {5, 10, true}, {10, 10, false}, {(uint64_t{1} << 32) + 5, 10, false}, {0, -1, false}, {0, 0, false}};
  auto& gemSwitch = world.CreateObject("Switch").AddComponent<HardCurrencyActivator>();
  std::vector<bool> flags;
  int trues = 0;
  int falses = 0;
  gemSwitch.OnActivate.AddListener([&](bool flag) { flags.push_back(flag); });
  gemSwitch.OnTrueActivate.AddListener([&] { ++trues; });
  gemSwitch.OnFalseActivate.AddListener([&] { ++falses; });
  for (const Case& c : cases) {
    gems->SetCount(c.gems);
    flags.clear();
    gemSwitch.SetHardPrice(c.price);
    // Each price set raises the flag event exactly once, whichever way it goes.
    EXPECT_EQ(flags, std::vector<bool>{c.shortfall}) << c.gems << " gems, price " << c.price;
  }
  // Totals over all five rows: one shortfall, four prices that are covered.
  EXPECT_EQ(trues, 1);
  EXPECT_EQ(falses, 4);
}

}  // namespace
}  // namespace game::testing_currencies
