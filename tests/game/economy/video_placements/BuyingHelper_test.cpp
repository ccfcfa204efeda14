/*
 * Tests the offer that helps a player without money finish a pad, paid in gems or by watching a
 * video. Helpers on several pads share one banner through a manager, so a helper has to know
 * whether the offer on show is its own. The rig supplies the banner and its buttons; a test shows
 * an offer, clicks, lets things settle and reads what is left to pay.
 */
#include "game/economy/video_placements/BuyingHelper.h"

#include <gtest/gtest.h>

#include "game/economy/buy_pads/BuyController.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/offers/OfferRig.h"
#include "game/economy/video_placements/BuyingHelperManager.h"
#include "support/ExpectLog.h"

namespace {

using offers_test::OfferRig;

/// The offer rig's banner as the helpers' shared banner, a money-bag reward, no soft money,
/// and pads with their helpers.
struct HelperRig : OfferRig {
  HelperRig() {
    money = &game.world.CreateObject("Money").AddComponent<game::MoneyManager>();
    helpers = &game.world.CreateObject("Helpers").AddComponent<game::BuyingHelperManager>(
        [&](game::BuyingHelperManager& made) { made.HelperUI = manager; });
    // The price in gems and the worth of a video both follow from this amount.
    helpers->SetMoneyBagReward(300);
  }

  struct Pad {
    game::BuyController* pad;
    game::BuyingHelper* helper;
  };
  Pad MakePad(const std::string& name, uint32_t price, uint32_t paid = 0) {
    engine::Object& object = game.world.CreateObject(name);
    auto& pad = object.AddComponent<game::BuyController>([&](game::BuyController& made) {
      made.MaxCapacity = price;
      made.SourceType = game::TransactionSourceType::Mandatory;
    });
    // The pad's capacity counts what has been paid, so the rest to pay is the price less this
    // value.
    pad.SetCapacity(static_cast<int>(paid));
    // The helper is added after the pad it works with, on the same object.
    return {&pad, &object.AddComponent<game::BuyingHelper>()};
  }

  game::MoneyManager* money = nullptr;
  game::BuyingHelperManager* helpers = nullptr;
};

TEST(BuyingHelper, OffersTwoGemsABagForTheRestOrOneBagForAVideo) {
  struct Case {
    uint32_t left;
    int price;
    uint32_t leftAfterVideo;
  };
  // At two gems per bag of 300, 1000 costs 2 * 1000 / 300 = 6.67, rounded to 7. A video pays one
  // bag, leaving 700. With 150 left, the bag is worth more than the rest, so the rest stops at 0
  // and the pad is bought.
  for (Case c : {Case{1000, 7, 700}, Case{150, 1, 0}, Case{600, 4, 300}}) {
    HelperRig rig;
    auto [pad, helper] = rig.MakePad("Pad", 2000, 2000 - c.left);
    helper->TryShow();
    ASSERT_TRUE(rig.manager->IsBannerActive()) << c.left;
    EXPECT_EQ(helper->Price, c.price) << c.left;
    // Searches for the number alone, so other text or markup around the price does not matter.
    EXPECT_EQ(rig.cost->text.find(std::to_string(c.price)) != std::string::npos, true) << rig.cost->text;
    rig.video->Click();
    rig.Settle();
    EXPECT_EQ(static_cast<uint32_t>(pad->residue()), c.leftAfterVideo) << c.left;
    EXPECT_FALSE(rig.manager->IsBannerActive()) << "the helper closed its offer";
    EXPECT_EQ(pad->IsBought(), c.leftAfterVideo == 0) << c.left;
  }
}

TEST(BuyingHelper, GemsFinishThePadAtOnce) {
  HelperRig rig;
  auto [pad, helper] = rig.MakePad("Pad", 1000);
  // Exactly the price of 1000 at 300 per bag, so the balance must end at 0.
  rig.GiveGems(7);
  helper->TryShow();
  rig.buy->Click();
  rig.Settle();
  EXPECT_TRUE(pad->IsBought());
  EXPECT_EQ(rig.gems->balance(), 0u);
  EXPECT_FALSE(rig.manager->IsBannerActive());
}

TEST(BuyingHelper, OffersNothingToAPlayerWithMoneyOrWhenSwitchedOffOrPricedAtNothing) {
  HelperRig rig;
  auto [pad, helper] = rig.MakePad("Pad", 1000);
  // 5 is far below the price of 1000, yet having any money at all is enough to hold the offer
  // back.
  rig.money->Add(5, game::MoneySourceType::Other);
  helper->TryShow();
  EXPECT_FALSE(rig.manager->IsBannerActive()) << "the player has money";

  // A new rig for each condition, so that the money from the case above cannot be what stops the
  // offer.
  HelperRig off;
  auto [offPad, offHelper] = off.MakePad("Pad", 1000);
  offHelper->SetEnabled(false);
  offHelper->TryShow();
  EXPECT_FALSE(off.manager->IsBannerActive()) << "switched off by the purchase sequence";

  HelperRig empty;
  auto [emptyPad, emptyHelper] = empty.MakePad("Pad", 1000);
  empty.helpers->SetMoneyBagReward(0);
  emptyHelper->TryShow();
  EXPECT_FALSE(empty.manager->IsBannerActive()) << "a bag of nothing gives no price";
}

TEST(BuyingHelper, APadFinishedLaterClosesOnlyItsOwnOfferOnTheSharedBanner) {
  HelperRig rig;
  auto [first, firstHelper] = rig.MakePad("First", 1000);
  auto [second, secondHelper] = rig.MakePad("Second", 1000);
  firstHelper->TryShow();
  rig.close->Click();
  firstHelper->TryShow();
  EXPECT_FALSE(rig.manager->IsBannerActive()) << "closed by the player, it offers nothing more for that pad";

  secondHelper->TryShow();
  ASSERT_TRUE(rig.manager->IsBannerActive());
  // Paid past the banner: the finished pad's helper reacts while another pad's offer is showing,
  // and must leave it alone.
  first->ForceGetMoney(1000);
  rig.Settle();
  EXPECT_TRUE(first->IsBought());
  EXPECT_TRUE(rig.manager->IsBannerActive()) << "the second pad's offer stays up";
  // The offer's area is the name of the pad's object.
  EXPECT_EQ(rig.manager->currentConfig->Area(), "Second");
}

TEST(BuyingHelperManager, ASecondOneRemovesItselfAndProgressLevelsStepByQuarters) {
  HelperRig rig;
  engine::Object& second = rig.game.world.CreateObject("More Helpers");
  second.AddComponent<game::BuyingHelperManager>();
  rig.Settle(1);
  EXPECT_EQ(rig.game.world.Find("More Helpers"), nullptr);
  EXPECT_EQ(game::BuyingHelperManager::Instance(rig.game.world), rig.helpers);

  // A total of 0 gives level 0 in place of a division by zero.
  EXPECT_EQ(game::BuyingHelper::GetPercentageLevel(1, 0), 0);
  EXPECT_EQ(game::BuyingHelper::GetPercentageLevel(24, 100), 1);
  // Levels count the quarter being worked on: 24 % is in the first, 50 % already opens the third,
  // and 100 % is held at 4 where the same step would give 5.
  EXPECT_EQ(game::BuyingHelper::GetPercentageLevel(50, 100), 3);
  EXPECT_EQ(game::BuyingHelper::GetPercentageLevel(100, 100), 4);
  // The float form counts quarters passed, 50 / 100 * 4 = 2, without the step up to the next
  // level.
  EXPECT_FLOAT_EQ(game::BuyingHelper::GetFloatPercentageLevel(50, 100), 2.0f);
}

}  // namespace
