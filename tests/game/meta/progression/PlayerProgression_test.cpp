/*
 * Checks the chain of player upgrades from its lists of settings to the bought boosts. Flat lists
 * of kinds, values and costs become pads, the popup shows them, and each upgrade pays for the pad
 * at LastLevel, raises that kind's boost and moves LastLevel on by one. The first pad is a guided
 * free step; the later ones cost tokens. The feature holds the progress and restores it after a
 * restart, while the popup comes and goes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/economy/currencies/TokenManager.h"
#include "game/kit/boosts/PlayerBoostFeature.h"
#include "game/meta/MetaScreen.h"
#include "game/meta/progression/PlayerProgressionController.h"
#include "game/meta/progression/PlayerProgressionFeature.h"
#include "game/meta/progression/PlayerProgressionPadController.h"
#include "support/ExpectLog.h"

namespace {

using game::PlayerBoostType;

class PlayerProgression : public support::MetaScreen {
 protected:
  game::PlayerProgressionFeature& Feature() { return *world->services.Get<game::PlayerProgressionFeature>(); }
  game::TokenManager& Tokens() { return *game::TokenManager::BaseInstance(*world); }
  float Boost(PlayerBoostType type) {
    return world->services.Get<game::PlayerBoostFeature>()->GetBoost(type);
  }
  game::PlayerProgressionController* Popup() { return world->FindFirst<game::PlayerProgressionController>(); }
  std::string CostText() {
    return Find(std::string(kPanel) + "/Cost/Text").GetComponent<engine::Label>()->text;
  }
  void Open() {
    TapOn("PlayerLeveling_Button");
    Step(0.7);
    ASSERT_NE(Popup(), nullptr);
  }
  void Upgrade() {
    TapOn(std::string(kPanel) + "/Upgrade");
    Step(0.8);
  }
  static constexpr const char* kPanel = "PlayerLeveling_Main_popup/Panel";
};

TEST_F(PlayerProgression, TheFlatListsMakeAsManyPadsAsTheLongest) {
  BootShipped("FlopHouse1");
  // The model is made by hand, so the uneven lists do not touch the one that the running feature
  // uses.
  auto model = std::make_shared<game::PlayerProgressionModel>();
  model->BoostValues = {5, 5, 2};
  model->Costs = {1, 2, 3, 4, 5};
  model->Types = {PlayerBoostType::MovementSpeed, PlayerBoostType::MovementSpeed,
                  PlayerBoostType::CarryCapacity, PlayerBoostType::TotalIncome};
  // Cleared so that the warning looked for below can only come from this sync.
  support::ExpectLog::Clear();
  model->SyncProgressionPadsFromRemoteConfig(*assets);
  ASSERT_EQ(model->playerProgressionPads.size(), 4u) << "a kind without a pad model is left out";
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning,
                                           "No BoostPadModel found for type: TotalIncome"));
  // The longest list has five entries. The fourth names a kind without a pad model and is dropped,
  // so the fifth moves to index 3; it has only a cost of 5, and its missing kind and value fall
  // back to movement speed and 0.
  EXPECT_EQ(model->playerProgressionPads[3].boost->type, PlayerBoostType::MovementSpeed);
  EXPECT_EQ(model->playerProgressionPads[3].boostValue, 0);
  EXPECT_EQ(model->playerProgressionPads[3].cost, 5);
  EXPECT_EQ(game::PlayerProgressionController::CalculateValue(model->playerProgressionPads[2]), 2)
      << "carry capacity counts in items";
  // Other than carry capacity, the speed value is a percentage: 5 becomes 0.05.
  EXPECT_FLOAT_EQ(game::PlayerProgressionController::CalculateValue(model->playerProgressionPads[0]), 0.05f);
}

TEST_F(PlayerProgression, TheFreeFirstPadThenTokensBuyTheChainToItsEnd) {
  BootShipped("FlopHouse1");
  Step(1);
  EXPECT_FALSE(Shows("PlayerLeveling_Button"));
  int affordable = 0;
  // Counts the announcements that the next pad is affordable; the counter is reset near the end to
  // show that a finished chain makes none.
  Feature().NextLevelCanBeBought.Add([&] { ++affordable; });
  Feature().Unlock();
  Step(0.2);
  ASSERT_TRUE(Shows("PlayerLeveling_Button"));
  EXPECT_TRUE(Shows("PlayerLeveling_Button/Hand"));
  Open();
  EXPECT_FALSE(Shows(std::string(kPanel) + "/Close")) << "no way out of the guided step";
  EXPECT_NE(CostText().find("Free"), std::string::npos);
  // Taken once while the popup is open; the same pads are read again after the upgrade to see
  // their state change.
  auto pads = Popup()->Pads();
  ASSERT_EQ(static_cast<int>(pads.size()), Feature().PadCount());
  EXPECT_EQ(pads[0]->valueText->text, "+5%");
  // Pads 0 and 4 are both speed pads of 5, so the later one shows 5 + 5 and stands as level 2 of
  // that ability.
  EXPECT_EQ(pads[4]->valueText->text, "+10%") << "the second speed pad shows the running sum";
  EXPECT_EQ(pads[4]->abilityLevelText->text, "2");

  Upgrade();
  EXPECT_EQ(Tokens().Value(), 0u) << "the guided pad is free";
  EXPECT_FLOAT_EQ(Boost(PlayerBoostType::MovementSpeed), 0.05f);
  EXPECT_EQ(Feature().LastLevel, 1);
  EXPECT_FALSE(Feature().IsTutorial);
  EXPECT_TRUE(Shows(std::string(kPanel) + "/Close"));
  EXPECT_FALSE(pads[0]->Tint->activeSelf());
  // The guided step is over and no tokens have been earned yet, so this press must leave LastLevel
  // at 1.
  Upgrade();
  EXPECT_EQ(Feature().LastLevel, 1) << "too few tokens buy nothing";

  Tokens().Add(1000);
  EXPECT_GT(affordable, 0) << "a token income that covers the next pad says so";
  // Starts at 1 because the free pad is already bought; the 1,000 tokens cover the rest of the
  // chain.
  for (int i = 1; i < Feature().PadCount(); ++i) Upgrade();
  EXPECT_EQ(Feature().LastLevel, Feature().PadCount());
  EXPECT_FALSE(Popup()->CheckCanByNext()) << "nothing left to afford";
  support::ExpectLog::Clear();
  // LastLevel now equals the pad count, one past the last index, so this press ends in the warning
  // instead of a purchase.
  Upgrade();
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "Index out of range!"));
  affordable = 0;
  Tokens().Add(1000);
  EXPECT_EQ(affordable, 0);

  // The centre is read before the first tap, so the second tap hits the same spot while the popup
  // is closing.
  engine::Vec2 close = CentreOf(std::string(kPanel) + "/Close");
  Tap(close);
  Tap(close);
  Step(1);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(Feature().PlayerProgressionController.IsAlive()) << "the gone popup reads as none";
  EXPECT_FALSE(Feature().IsPopUpOpen);
  // Closing again with no popup left has to be harmless, since the feature's handle no longer
  // leads to one.
  Feature().Close();

  Restart("FlopHouse1");
  Step(0.5);
  EXPECT_EQ(Feature().LastLevel, Feature().PadCount());
  EXPECT_TRUE(Shows("PlayerLeveling_Button"));
}

TEST_F(PlayerProgression, AShortChainThatFitsItsViewStaysAtTheTop) {
  BootShipped("FlopHouse1");
  StepPastCover();
  Feature().Unlock();
  // The lists are shortened before the popup opens, because it builds its pads from this model.
  auto model = Feature().Model();
  model->Types = {PlayerBoostType::MovementSpeed, PlayerBoostType::ClearSpeed};
  model->BoostValues = {5, 5};
  model->Costs = {1, 1};
  Step(0.2);
  Open();
  // Two pads are shorter than the view, so there is no scroll range to divide by; the position 1
  // is the top, and a 0 / 0 would show up as NaN.
  EXPECT_EQ(Popup()->ScrollTarget(1), 1) << "no division by an empty range";
  EXPECT_FALSE(std::isnan(Popup()->ScrollTarget(0)));
}

}  // namespace
