/*
 * Boots the whole game through the shared fixture and follows the currencies from end to end: a
 * change made through a manager must show up in the bar's labels, in the save store and in the
 * published analytics events. Managers are reached through their per-world instance and features
 * through the world's services, so each test first steps past the opening and asserts that the
 * first shelter is the active scene. Where an exact balance matters, it is set or remembered
 * beforehand, because the amounts left by the opening are not fixed here.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/StartMoneyController.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/kit/activators/PaidActivator.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using CurrenciesRun = support::GameFixture;

TEST_F(CurrenciesRun, BalancesShowInTheBarSaveAtOnceAndSoftMoneyBelongsToItsShelter) {
  BootShipped();
  Step(3);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse1");
  auto* currencies = world->services.Get<CurrenciesFeature>();
  ASSERT_NE(currencies, nullptr);
  MoneyManager* money = MoneyManager::BaseInstance(*world);
  CurrencyManager* gems = CurrencyManager::BaseInstance(*world);
  ASSERT_NE(money, nullptr);
  ASSERT_NE(gems, nullptr);
  ASSERT_NE(currencies->GetMoneyText(), nullptr);
  ASSERT_NE(currencies->GetHcText(), nullptr);
  ASSERT_NE(currencies->GetTokenText(), nullptr);

  // Starting from zero makes the label and the saved value exact: 1500 reads as "1.5K". Gems keep
  // what the opening left them and are compared relative to gemsBefore.
  money->SetCount(0);
  money->Add(1500, MoneySourceType::Other);
  uint64_t gemsBefore = gems->Value();
  gems->Add(7, "");
  EXPECT_EQ(currencies->GetMoneyText()->text, "1.5K");
  EXPECT_EQ(currencies->GetHcText()->text, MoneyFormatScript::MoneyRoundedFormat(gemsBefore + 7));
  auto* store = world->services.Get<ISaveFeature>();
  // No frame passes between the adds and these reads, so both managers must have written to the
  // store within the Add call itself.
  EXPECT_EQ(store->Load<uint64_t>("Money", 0, SaveFileVariant::FlopHouseSpecific), 1500u);
  EXPECT_EQ(store->Load<uint64_t>("Gem", 0, SaveFileVariant::General), gemsBefore + 7);

  // Paid activators of the kit spend the same money.
  auto* purse = world->services.Get<ISoftMoneyPurse>();
  ASSERT_NE(purse, nullptr);
  // 1500 - 500 leaves 1000, and the refused 5000 must take nothing; the later checks build on that
  // 1000.
  EXPECT_TRUE(purse->Buy(500));
  EXPECT_FALSE(purse->Buy(5000));
  EXPECT_EQ(money->Money(), 1000u);

  // The next shelter has a balance of its own, kept in its own file; gems go along.
  auto* scenes = world->services.Get<SceneFeature>();
  ASSERT_TRUE(scenes->GoToNextFlopHouse());
  Step(1);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse2");
  EXPECT_EQ(MoneyManager::BaseInstance(*world), money);
  // One manager object serves both shelters and its balance is swapped on the change, so this
  // shelter's opening amount is read and remembered, not assumed.
  uint64_t second = money->Money();
  EXPECT_LT(second, 1000u);
  EXPECT_EQ(currencies->GetMoneyText()->text, MoneyFormatScript::MoneyRoundedFormat(second));
  EXPECT_EQ(gems->Value(), gemsBefore + 7);
  // Moves this balance off its opening amount, so that finding second + 40 on the return shows a
  // reloaded value and not a fresh start.
  money->Add(40, MoneySourceType::Other);

  ASSERT_TRUE(scenes->GoToPreviousFlopHouse());
  Step(1);
  EXPECT_EQ(money->Money(), 1000u);
  ASSERT_TRUE(scenes->GoToNextFlopHouse());
  Step(1);
  EXPECT_EQ(money->Money(), second + 40);
  ASSERT_TRUE(scenes->GoToPreviousFlopHouse());
  Step(1);

  // A new run finds every balance where it was left.
  Restart();
  // From here the managers and the bar are looked up again, since the pointers above were taken
  // from the run before the restart.
  Step(3);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse1");
  EXPECT_EQ(MoneyManager::BaseInstance(*world)->Money(), 1000u);
  EXPECT_EQ(CurrencyManager::BaseInstance(*world)->Value(), gemsBefore + 7);
  EXPECT_EQ(world->services.Get<CurrenciesFeature>()->GetMoneyText()->text, "1K");
}

TEST_F(CurrenciesRun, TheBarPopsEachAddBelowItsPillAndKeepsTheTokensHidden) {
  BootShipped();
  Step(5);  // past any popup of the shelter's opening
  ASSERT_EQ(world->activeScene().name(), "FlopHouse1");
  engine::Object& bar = Find("--CURRENCIES--");
  engine::Transform* tokens = bar.transform().Find("Token");
  ASSERT_NE(tokens, nullptr);
  EXPECT_FALSE(tokens->object().activeSelf());
  engine::Transform* pop = bar.transform().Find("Money/AddFX");
  ASSERT_NE(pop, nullptr);
  MoneyManager::BaseInstance(*world)->Add(25, MoneySourceType::Other);
  // The first wait is short enough to catch the popup open, with its vertical scale above half;
  // the second is long enough for it to shrink back to almost nothing.
  Step(0.4);
  EXPECT_EQ(pop->object().GetComponent<engine::Label>()->text, "+25");
  EXPECT_GT(pop->localScale().y, 0.5f);
  Step(2);
  EXPECT_LT(pop->localScale().y, 0.01f);
}

TEST_F(CurrenciesRun, IncomesReachAnalyticsWithTheirSourcesAndLoadedBalancesCountAsNone) {
  BootShipped();
  Step(3);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse1");
  // Turns each event into "source amount", with "?" for a missing field, so one string comparison
  // covers both. A field of another type makes std::get throw and fails the test.
  auto amounts = [this](const char* name) {
    std::vector<std::string> shown;
    for (const auto& event : publisher.EventsNamed(name)) {
      auto amount = event.Find("amount");
      auto source = event.Find("source");
      shown.push_back((source ? std::get<std::string>(*source) : "?") + " " +
                      (amount ? std::to_string(std::get<int32_t>(*amount)) : "?"));
    }
    return shown;
  };
  CurrencyManager* gems = CurrencyManager::BaseInstance(*world);
  MoneyManager* money = MoneyManager::BaseInstance(*world);
  gems->SetCount(0);
  // The opening may already have published incomes, so later counts are taken relative to this
  // one.
  size_t before = publisher.EventsNamed("incomeTransaction").size();
  gems->Add(5, "");
  EXPECT_EQ(publisher.EventsNamed("incomeTransaction").size(), before);
  // The report covers the rise since the last one, so the unreported 5 go with these 3.
  gems->Add(3, "RV");
  money->SetCount(400);  // as a load does: no income
  auto& start = world->CreateObject("Start").AddComponent<StartMoneyController>();
  start.ApplyStartMoney();
  // The start money replaces the 400 and does not add to it, and it is reported below as an income
  // of the full 100.
  EXPECT_EQ(money->Money(), 100u);
  // Banknotes of one collection are pooled: 15 + 10 become a single "Bed 25" once the collection
  // ends.
  money->OnMoneyCollected(15, "Bed", "Dorm", 1, MoneySourceType::Other);
  money->OnMoneyCollected(10, "Bed", "Dorm", 1, MoneySourceType::Other);
  money->OnMoneyCollectedEnd();
  auto incomes = amounts("incomeTransaction");
  // Also guards the iterator arithmetic below, since end() - 3 is undefined on a shorter list.
  ASSERT_GE(incomes.size(), before + 3);
  EXPECT_EQ(std::vector<std::string>(incomes.end() - 3, incomes.end()),
            (std::vector<std::string>{"RV 8", "Tutorial 100", "Bed 25"}));

  // Spending tokens reports the amount spent.
  TokenManager* tokens = TokenManager::BaseInstance(*world);
  tokens->SetCount(9);
  ASSERT_TRUE(tokens->Buy(4));
  auto spent = amounts("spentTransaction");
  ASSERT_FALSE(spent.empty());
  EXPECT_EQ(spent.back(), "PlayerProgression 4");
}

}  // namespace
}  // namespace game
