#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/kit/activators/PaidActivator.h"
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

  money->Add(1500, MoneySourceType::Other);
  gems->Add(7, "");
  EXPECT_EQ(currencies->GetMoneyText()->text, "1.5K");
  EXPECT_EQ(currencies->GetHcText()->text, "7");
  auto* store = world->services.Get<ISaveFeature>();
  EXPECT_EQ(store->Load<uint64_t>("Money", 0, SaveFileVariant::FlopHouseSpecific), 1500u);
  EXPECT_EQ(store->Load<uint64_t>("Gem", 0, SaveFileVariant::General), 7u);

  // Paid activators of the kit spend the same money.
  auto* purse = world->services.Get<ISoftMoneyPurse>();
  ASSERT_NE(purse, nullptr);
  EXPECT_TRUE(purse->Buy(500));
  EXPECT_FALSE(purse->Buy(5000));
  EXPECT_EQ(money->Money(), 1000u);

  // A shelter never visited starts with nothing; gems go along.
  ASSERT_TRUE(world->services.Get<SceneFeature>()->GoToNextFlopHouse());
  Step(1);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse2");
  EXPECT_EQ(MoneyManager::BaseInstance(*world), money);
  EXPECT_EQ(money->Money(), 0u);
  EXPECT_EQ(currencies->GetMoneyText()->text, "0");
  EXPECT_EQ(gems->Value(), 7u);
  money->Add(40, MoneySourceType::Other);

  ASSERT_TRUE(world->services.Get<SceneFeature>()->GoToPreviousFlopHouse());
  Step(1);
  EXPECT_EQ(money->Money(), 1000u);

  // A new run finds every balance where it was left.
  Restart();
  Step(3);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse1");
  EXPECT_EQ(MoneyManager::BaseInstance(*world)->Money(), 1000u);
  EXPECT_EQ(CurrencyManager::BaseInstance(*world)->Value(), 7u);
  EXPECT_EQ(TokenManager::BaseInstance(*world)->Value(), 0u);
  EXPECT_EQ(world->services.Get<CurrenciesFeature>()->GetMoneyText()->text, "1K");
}

TEST_F(CurrenciesRun, TheBarPopsEachAddBelowItsPillAndKeepsTheTokensHidden) {
  BootShipped();
  Step(3);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse1");
  engine::Object& bar = Find("--CURRENCIES--");
  engine::Transform* tokens = bar.transform().Find("Token");
  ASSERT_NE(tokens, nullptr);
  EXPECT_FALSE(tokens->object().activeSelf());
  engine::Transform* pop = bar.transform().Find("Money/AddFX");
  ASSERT_NE(pop, nullptr);
  MoneyManager::BaseInstance(*world)->Add(25, MoneySourceType::Other);
  Step(0.4);
  EXPECT_EQ(pop->object().GetComponent<engine::Label>()->text, "+25");
  EXPECT_GT(pop->localScale().y, 0.5f);
  Step(2);
  EXPECT_LT(pop->localScale().y, 0.01f);
}

}  // namespace
}  // namespace game
