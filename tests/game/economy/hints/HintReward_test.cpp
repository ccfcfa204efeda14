/*
 * Pays out hint rewards through a popup built from the card's own template, and checks that the
 * countdown, a watched video and a scene change never pay the same hint twice. The fixture puts
 * the money and gem managers into the world, builds a popup for a given hint and hands it back.
 * The tests then step frames, raise the scene signal or report a video result, and read the
 * balances. Balances add up within a test, so later expectations include earlier payments.
 */
#include "game/economy/hints/HintReward.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/hints/HintsFixture.h"

namespace {

using hints_test::HintsWorld;

/// The reward popup made from its template under the card, with the run's money managers.
class RewardPopup : public testing::Test, public HintsWorld {
 protected:
  RewardPopup() {
    engine::Object& managers = world.CreateObject("CurrencyManagers");
    money = &managers.AddComponent<game::MoneyManager>();
    gems = &managers.AddComponent<game::CurrencyManager>();
  }

  // The config and the scene signal are in place before SetUpReward, which starts the popup. What
  // it returns is dropped, so the popup runs on by itself and a caller must step frames with Play
  // before it has scaled in or counted down.
  game::HintReward& Popup(game::Hint hint, int softMultiple = 5) {
    engine::Object& made =
        world.services.Get<game::DiInstanceGenerator>()->CreatePrefabInstance(*view->RewardHint);
    made.transform().SetParent(view->RewardParent.Get(), false);
    auto* reward = made.GetComponent<game::HintReward>();
    reward->config = assets.Make<game::HintRewardConfig>();
    reward->config->softCurrencyMultiplayer = softMultiple;
    reward->CollectBeforeSceneChange(*scene);
    static_cast<void>(reward->SetUpReward(std::move(hint)));
    return *reward;
  }
  static game::Hint Paying(int amount, game::Enums::CurrencyType type = game::Enums::CurrencyType::soft) {
    game::Hint hint = Plain("Reception");
    hint.Reward = amount;
    hint.CurrencyType = type;
    return hint;
  }

  game::MoneyManager* money = nullptr;
  game::CurrencyManager* gems = nullptr;
};

TEST_F(RewardPopup, ShowsTheRewardCountsDownAndPaysItOnce) {
  auto& popup = Popup(Paying(100));
  EXPECT_EQ(popup.RewardTextBox->text, "Reward: $100");
  EXPECT_EQ(popup.ButtonMultiplierTextBox->text, "x5");
  EXPECT_EQ(popup.MultipliedRewardTextBox->text, "$500");
  EXPECT_TRUE(popup.RewardImageSoft->activeSelf());
  EXPECT_FALSE(popup.RewardImageHard->activeSelf());
  EXPECT_FLOAT_EQ(popup.CountdownSlider->value(), popup.CountdownSlider->maxValue);
  Play(0.6);
  EXPECT_NEAR(popup.transform().localScale().x, 1, 1e-4f);
  EXPECT_EQ(money->Money(), 0u);
  Play(popup.RewardShowTime() + 0.2);
  EXPECT_EQ(money->Money(), 100u);
  EXPECT_TRUE(popup.RewardIsCollected);
  EXPECT_FALSE(popup.Button->interactable);
  engine::Handle<engine::Object> card(&popup.object());
  // The countdown has already paid 100 here, so the scene signal and the late video result must
  // both find the reward collected and leave the balance alone.
  scene->BeforeSceneLoaded.Raise();
  popup.RV_Result(true);
  EXPECT_TRUE(card) << "it shrinks away before it goes";
  Play(1);
  EXPECT_EQ(money->Money(), 100u);
  EXPECT_FALSE(card) << "and is gone once it has: a card kept invisible would pile up with every hint";
}

TEST_F(RewardPopup, AWatchedVideoPaysOnlyTheMultipleWhenEverItComes) {
  // During the countdown.
  auto& counting = Popup(Paying(100));
  Play(0.8);
  counting.RV_Result(true);
  EXPECT_EQ(money->Money(), 500u);
  Play(counting.RewardShowTime() + 1);
  scene->BeforeSceneLoaded.Raise();
  EXPECT_EQ(money->Money(), 500u);

  // While it still scales in, before any countdown exists: no countdown comes afterwards.
  auto& early = Popup(Paying(10, game::Enums::CurrencyType::hard));
  EXPECT_EQ(early.ButtonMultiplierTextBox->text, "x2");
  EXPECT_TRUE(early.RewardImageHard->activeSelf());
  // No frame has been stepped since this popup was made, so its scale-in is unfinished. The
  // multiple for hard currency is 2, which turns 10 into 20 gems while the money stays at 500.
  early.RV_Result(true);
  Play(early.RewardShowTime() + 1);
  EXPECT_EQ(gems->Value(), 20u);
  EXPECT_EQ(money->Money(), 500u);

  // A failed video leaves the countdown to pay the base.
  auto& failed = Popup(Paying(7));
  Play(0.8);
  failed.RV_Result(false);
  Play(failed.RewardShowTime() + 1);
  // 500 from the first popup plus the base of 7; the failed video neither multiplies nor cancels
  // the payment.
  EXPECT_EQ(money->Money(), 507u);
}

TEST_F(RewardPopup, LeavingTheShelterPaysTheBaseAndAHiddenCountdownWaitsForIt) {
  auto& popup = Popup(Paying(40));
  popup.CountdownSlider->object().SetActive(false);
  Play(5);
  EXPECT_EQ(money->Money(), 0u) << "without a visible countdown only the video or a shelter change pays";
  scene->BeforeSceneLoaded.Raise();
  EXPECT_EQ(money->Money(), 40u);
  // The second raise shows that a collected popup ignores further scene changes.
  scene->BeforeSceneLoaded.Raise();
  EXPECT_EQ(money->Money(), 40u);
}

TEST(HintRewardValue, ASoftRewardFromTheMoneyBagIsAFifthRoundedToFive) {
  struct Case {
    int bag;
    float anchor;
    int divisor;
    int reward;
  };
  for (Case c : {Case{1234, 1, 5, 245}, Case{10, 1, 5, 0}, Case{1000, 2.5f, 5, 500}, Case{13, 1, 0, 15},
                 Case{100, std::nanf(""), 5, 0}}) {
    // 1234 / 5 is 246.8, which rounds to 245, and 10 / 5 is 2, which rounds down to 0. With an
    // anchor of 2.5, 1000 gives 2500 / 5 = 500. A divisor of 0 counts as 1, so 13 becomes 15, and
    // an anchor that is not a number pays 0.
    EXPECT_EQ(game::HintReward::SoftRewardFromBag(c.bag, c.anchor, c.divisor), c.reward) << c.bag;
  }
}

TEST_F(RewardPopup, AMultipleBelowOneCountsAsOne) {
  auto& popup = Popup(Paying(30), /*softMultiple=*/0);
  EXPECT_EQ(popup.Multiplier(), 1);
  EXPECT_EQ(popup.ButtonMultiplierTextBox->text, "x1");
  popup.RV_Result(true);
  EXPECT_EQ(money->Money(), 30u);
}

}  // namespace
