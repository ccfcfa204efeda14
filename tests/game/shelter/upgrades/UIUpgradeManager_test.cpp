/*
 * Drives the upgrade chooser through whole purchases in a simulated shelter and checks what is
 * left behind: the rooms under the anchor, the stars, the gems, the saved record and the events.
 * Each test builds an UpgradeRig on the fixture's storage, asks for an upgrade, lets simulated
 * time pass, taps, and reads the result back through the rig. Time has to be stepped, because the
 * chooser clears the old room before it opens and takes further frames to hide. The saver's Load
 * comes before the first choice wherever a test goes on to check the saved record.
 */
#include <gtest/gtest.h>

#include "game/kit/formatting/CustomColors.h"
#include "game/shelter/upgrades/UIUpgradeCard.h"
#include "game/shelter/upgrades/UpgradeRig.h"
#include "support/ExpectLog.h"

namespace upgrades_test {
namespace {

using Names = std::vector<std::string>;

class UpgradeChooser : public testing::Test {
 protected:
  // The members are constructed before this body runs, so content is ready although it is declared
  // below. The room files must exist before a rig is built, since the rig loads them in its
  // constructor.
  UpgradeChooser() { WriteRooms(content); }
  support::TempContent content;
  platform::MemoryStorage storage;
};

TEST_F(UpgradeChooser, PreviewsThenTakesOneVariantInPlaceOfTheOldRoom) {
  UpgradeRig rig(storage, content);
  rig.saver->Load();
  rig.chooser->Show(rig.anchor);
  // 18 frames, short of the 30 that the rig's half second takes; the next 18 bring the total to 36
  // and pass it.
  rig.Steps(0.3);
  EXPECT_FALSE(rig.chooser->upgradeUIOpen) << "the old room is cleared first, for TimeBeforeSpawnNewRoom";
  EXPECT_EQ(rig.Rooms(), Names{"Kitchen"});
  rig.Steps(0.3);
  ASSERT_TRUE(rig.chooser->upgradeUIOpen);
  EXPECT_EQ(rig.shown, 1);
  EXPECT_EQ(rig.level->text, "Level 2");
  EXPECT_EQ(rig.Rooms(), (Names{"Kitchen (hidden)", "Room L2V1"}));

  // Both previews are asked for within one frame. Rooms() flushes that frame's destruction before
  // it lists names, so the premium preview is already gone from the list.
  rig.chooser->SpawnRoom(3);
  rig.chooser->SpawnRoom(1);
  EXPECT_EQ(rig.Rooms(), (Names{"Kitchen (hidden)", "Room L2V1"})) << "one preview at a time";
  // Variant 2 is taken while variant 1 is on preview, so the room that stays must follow the
  // argument and not the preview.
  rig.chooser->Upgrade(2);
  EXPECT_EQ(rig.Rooms(), Names{"Room L2V2"});
  EXPECT_EQ(rig.Current(), "Room L2V2");
  EXPECT_EQ(rig.upgraded, std::vector<int>{2});
  EXPECT_EQ(rig.Stars(), 2);
  EXPECT_EQ(rig.anchor->upgrades.size(), 1u) << "the applied level is gone, the next one waits";
  EXPECT_EQ(rig.Saved("KitchenRoomUpgradesCount"), 1);
  EXPECT_EQ(rig.Saved("KitchenRoomUpgrade1"), 2);
  rig.Steps(1.1);
  EXPECT_FALSE(rig.chooser->isShowing());
}

TEST_F(UpgradeChooser, TapsAfterTheChoiceAreIgnored) {
  UpgradeRig rig(storage, content);
  rig.saver->Load();
  // Enough gems for the premium variant, so the unchanged balance at the end shows that the late
  // tap was ignored and not merely refused for lack of gems.
  rig.gems->SetCount(10);
  // Before the cards are open nothing can be taken.
  rig.chooser->Upgrade(1);
  EXPECT_TRUE(rig.upgraded.empty());
  rig.Open();
  rig.chooser->Upgrade(1);
  // A second tap at once, then taps of every kind while the chooser hides.
  rig.chooser->Upgrade(1);
  rig.Steps(0.5);
  rig.chooser->Upgrade(2);
  rig.chooser->TryUpgradeForCurrency();
  rig.chooser->SpawnRoom(2);
  rig.Steps(1);
  EXPECT_EQ(rig.upgraded, std::vector<int>{1});
  EXPECT_EQ(rig.Rooms(), Names{"Room L2V1"});
  EXPECT_EQ(rig.anchor->upgrades.size(), 1u) << "the next level is not applied unpaid";
  EXPECT_EQ(rig.gems->Value(), 10u);
  EXPECT_EQ(rig.Stars(), 1);
}

TEST_F(UpgradeChooser, PremiumForGemsSpendsOnlyWhatTheBalanceCovers) {
  UpgradeRig rig(storage, content);
  rig.saver->Load();
  // One gem short: the purchase below succeeds with 3 and leaves 0, so the price is 3.
  rig.gems->SetCount(2);
  rig.Open();
  rig.chooser->TryUpgradeForCurrency();
  EXPECT_TRUE(rig.chooser->upgradeUIOpen) << "too few gems: the chooser stays open";
  EXPECT_EQ(rig.Rooms(), (Names{"Kitchen (hidden)", "Room L2V3"})) << "with the premium preview";
  EXPECT_EQ(rig.gems->Value(), 2u);
  EXPECT_EQ(rig.notEnough, 1);
  EXPECT_EQ(rig.premiumBought, 0);

  // Exactly the price, the boundary at which the purchase must go through. The chooser is still
  // open from the refused attempt, so no second Open() is needed.
  rig.gems->SetCount(3);
  rig.chooser->TryUpgradeForCurrency();
  EXPECT_EQ(rig.gems->Value(), 0u);
  EXPECT_EQ(rig.upgraded, std::vector<int>{3});
  EXPECT_EQ(rig.Rooms(), Names{"Room L2V3"});
  EXPECT_EQ(rig.Stars(), 3);
  EXPECT_EQ(rig.premiumBought, 1);
  EXPECT_EQ(rig.notEnough, 1);
}

TEST_F(UpgradeChooser, CardsShowTheirVariantsAndWhetherGemsSuffice) {
  UpgradeRig rig(storage, content);
  std::vector<game::UIUpgradeCard*> cards;
  for (int i = 0; i < 3; ++i) {
    engine::Object& object = rig.world.CreateObject("Card");
    auto& money = object.AddComponent<engine::Label>();
    auto& price = rig.world.CreateObject("Price").AddComponent<engine::Label>();
    // The labels are wired in the setup callback. Parameter1 sits on the card's own object and the
    // price on a separate one, as the card takes both through handles.
    cards.push_back(&object.AddComponent<game::UIUpgradeCard>([&](game::UIUpgradeCard& card) {
      card.Parameter1 = engine::Handle<engine::Label>(&money);
      card.Parameter1_PreText = "+";
      card.Parameter1_AfterText = "$";
      card.GemsPriceText = engine::Handle<engine::Label>(&price);
    }));
    // Cards are matched to variants by position: cards[0] shows variant 1 and cards[2] the premium
    // one. They are added before Open(), which is when their texts get filled.
    rig.chooser->Cards.emplace_back(cards.back());
  }
  rig.gems->SetCount(1);
  rig.Open();
  // Variant 1 has a MoneyValue of 10, which the card puts between its two texts: "+", "10", "$".
  EXPECT_EQ(cards[0]->Parameter1->text, "+10$");
  EXPECT_EQ(cards[2]->Parameter1->text, "+30$");
  EXPECT_EQ(cards[2]->GemsPriceText->colour, game::CustomColors::lightRed);
}

TEST_F(UpgradeChooser, ARequestThatWaitedIsDroppedOnceItsLevelWasTaken) {
  UpgradeRig rig(storage, content);
  rig.saver->Load();
  // The level-2 pad paid twice in a row.
  rig.chooser->DetectUpgrade2(rig.saver);
  // The first request is the one that gets shown; the second stays in the queue, which is why
  // queued() is 1 below.
  rig.chooser->DetectUpgrade2(rig.saver);
  rig.Steps(7.2);
  ASSERT_TRUE(rig.chooser->upgradeUIOpen);
  EXPECT_EQ(rig.chooser->queued(), 1u);
  rig.chooser->Upgrade(1);
  // Long enough for the chooser to hide and for a request still in the queue to open it again, so
  // a closed chooser here means the request was dropped.
  rig.Steps(2);
  EXPECT_FALSE(rig.chooser->isShowing()) << "the waiting request would open level 3 unpaid";
  EXPECT_EQ(rig.shown, 1);
  EXPECT_EQ(rig.anchor->upgrades.size(), 1u);
  // A level-2 pad of a room upgraded before opens nothing; the level-3 pad opens level 3.
  rig.chooser->DetectUpgrade2(rig.saver);
  // The same wait that opened the chooser above; a shorter one could pass simply because the
  // chooser had not come up yet.
  rig.Steps(7.2);
  EXPECT_FALSE(rig.chooser->isShowing());
  rig.chooser->DetectUpgrade3(rig.saver);
  rig.Steps(7.2);
  EXPECT_TRUE(rig.chooser->upgradeUIOpen);
  EXPECT_EQ(rig.level->text, "Level 3");
}

TEST_F(UpgradeChooser, LoadingAVariantGrantsNothingAndRaisesNoEvents) {
  UpgradeRig rig(storage, content);
  int hidden = 0;
  rig.chooser->OnHide.AddListener([&] { ++hidden; });
  // Starts false and is shared with the call, so a true value right after it, with no frame
  // stepped, shows that the preparation ran to its end at once.
  auto ready = std::make_shared<bool>(false);
  static_cast<void>(rig.chooser->PrepearTheRoom(rig.anchor, false, ready));
  ASSERT_TRUE(*ready) << "without waiting, the room is prepared at once";
  rig.chooser->LoadRoom(7);
  // The anchor's OnUpgrade is still raised on this path, as its listener is what fills upgraded.
  // The stars and the chooser's OnHide are what loading leaves out.
  EXPECT_EQ(rig.upgraded, std::vector<int>{3}) << "the index is clamped to the premium variant";
  EXPECT_EQ(rig.Rooms(), Names{"Room L2V3"});
  EXPECT_EQ(rig.Stars(), 0);
  EXPECT_EQ(hidden, 0);
}

TEST_F(UpgradeChooser, ARoomWithNoLevelLeftEndsTheShowWithAnError) {
  // Zero levels leave anchor->upgrades empty, so the chooser has nothing to offer from the start.
  UpgradeRig rig(storage, content, 0);
  support::ExpectLog::Error("No more Upgrades in Kitchen Anchor");
  support::ExpectLog::Error("Cant find room upgrade for room: Kitchen Anchor");
  rig.chooser->Show(rig.anchor);
  rig.Steps(0.1);
  EXPECT_FALSE(rig.chooser->isShowing());
  EXPECT_EQ(rig.Rooms(), Names{"Kitchen"});
}

TEST_F(UpgradeChooser, ASecondChooserRemovesOnlyItself) {
  UpgradeRig rig(storage, content);
  engine::Object& other = rig.world.CreateObject("Other");
  other.AddComponent<game::UIUpgradeManager>();
  // The surplus component is gone only after the end-of-frame flush; its object must survive,
  // since other components may live on it.
  rig.world.FlushEndOfFrame();
  EXPECT_EQ(game::UIUpgradeManager::Instance(rig.world), rig.chooser);
  EXPECT_EQ(other.GetComponent<game::UIUpgradeManager>(), nullptr);
  EXPECT_TRUE(other.activeSelf());
}

}  // namespace
}  // namespace upgrades_test
