#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/shelter/upgrades/RoomUpgradeController.h"
#include "game/shelter/upgrades/RoomUpgradeData.h"
#include "game/shelter/upgrades/UIUpgradeManager.h"
#include "support/GameFixture.h"

namespace upgrades_test {
namespace {

/// The first shelter as shipped, with its chooser on the shelter's screen, and a stand-in
/// upgradable room whose three variants are small shipped templates.
class ChooserInShelter : public support::GameFixture {
 protected:
  // Pixels of the 540 by 960 screen (the design at half size).
  static constexpr engine::Vec2 kTakeSecond{270, 877};
  // The three premium points share one column, x = 442, and differ in height: pressing the card
  // previews, the two below it try to pay with gems or a video.
  static constexpr engine::Vec2 kPremiumCard{442, 700};
  static constexpr engine::Vec2 kPremiumGems{442, 823};
  static constexpr engine::Vec2 kPremiumVideo{442, 883};

  game::RoomUpgradeData& StandInRoom() {
    // The rewards follow from the index, so a card's text shows which variant it holds: index 2
    // gives 5 * 2 = 10 money, index 3 gives 3 stars.
    auto variant = [&](int index, const char* path) {
      auto made = assets->Make<game::RoomData>();
      made->Level = 2;
      made->Prefab = path;
      made->StarsValue = index;
      made->MoneyValue = 5 * index;
      return made;
    };
    engine::Object& root = world->BeginConstruction("Stand-in Anchor", nullptr);
    engine::Object& room = world->BeginConstruction("Old Room", &root.transform());
    auto& anchor = root.AddComponent<game::RoomUpgradeController>();
    anchor.CurentRoomGameobject = engine::Handle<engine::Object>(&room);
    game::RoomUpgrade level;
    level.Variant1 = variant(1, "BuyPads/Banknote");
    level.Variant2 = variant(2, "Items/Towel");
    level.VariantPremium = variant(3, "Money/Tip");
    // One level is enough: once it has been taken or replayed, the list is empty.
    anchor.upgrades.push_back(level);
    auto& saver = root.AddComponent<game::RoomUpgradeData>();
    // The key must be the same in every run, since the saved choice is found through it.
    saver.Key = "StandInRoom";
    world->FinishConstruction(root);
    // Called after construction, when the anchor and its upgrades are in place. With nothing saved
    // the old room stays; with a saved choice the variant is put in its place here.
    saver.Load();
    return saver;
  }
  // Rooms are told apart by object name, which for a spawned variant comes from its template:
  // "Items/Towel" yields "Towel".
  std::string Current(game::RoomUpgradeData& saver) {
    engine::Object* room = saver.controller->CurentRoomGameobject.Get();
    return room != nullptr ? room->name : "none";
  }
  bool PanelShown() { return Find("UpgradeChooser/Panel").activeSelf(); }
  std::string Text(const std::string& path) {
    return Find("UpgradeChooser/Panel/" + path).GetComponent<engine::Label>()->text;
  }
};

TEST_F(ChooserInShelter, ThePaidPadOpensTheCardsAndTheTakenVariantIsThereAgainAfterARestart) {
  BootShipped("FlopHouse1");
  Step(0.5);
  game::RoomUpgradeData& saver = StandInRoom();
  auto* chooser = game::UIUpgradeManager::Instance(*world);
  ASSERT_NE(chooser, nullptr) << "the shelter's screen carries the chooser";
  EXPECT_FALSE(PanelShown());
  chooser->DetectUpgrade2(&saver);
  // The panel does not open at once, so time has to pass before the first tap can hit a card.
  Step(8);
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(Text("Level"), "Level 2");
  EXPECT_EQ(Text("Cards/Card 2/Money"), "💰 +10");
  EXPECT_EQ(Text("Cards/Card 3/Stars"), "⭐ 3");

  Tap(kPremiumCard);
  EXPECT_EQ(Current(saver), "Old Room");
  EXPECT_NE(world->Find("Tip"), nullptr) << "pressing a card previews its variant";
  Tap(kPremiumGems);
  EXPECT_TRUE(Find("UpgradeChooser/Panel/NoGems").activeSelf()) << "no gems yet";
  EXPECT_TRUE(PanelShown());
  // The premium preview is still standing; taking another card must replace the old room and clear
  // that preview too, as the checks below confirm.
  Tap(kTakeSecond);
  EXPECT_EQ(Current(saver), "Towel");
  Step(2);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(world->Find("Tip"), nullptr);
  EXPECT_EQ(world->Find("Old Room"), nullptr);

  Restart("FlopHouse1");
  Step(0.5);
  // The room has to be built anew, because `saver` belonged to the world that ended with the
  // restart.
  game::RoomUpgradeData& again = StandInRoom();
  EXPECT_EQ(Current(again), "Towel");
  EXPECT_TRUE(again.controller->upgrades.empty());
  EXPECT_FALSE(PanelShown()) << "the replay opens no cards";
}

TEST_F(ChooserInShelter, ThePremiumVariantForAVideoHoldsTheCardsUntilTheVideoEnds) {
  publisher.SetRewardedReady(true);
  // Results are used in the order queued: the first video ends unwatched, the second is watched to
  // its reward.
  publisher.QueueRewarded({false, 30});
  publisher.QueueRewarded({true, 5});
  BootShipped("FlopHouse1");
  Step(0.5);
  game::RoomUpgradeData& saver = StandInRoom();
  game::UIUpgradeManager::Instance(*world)->DetectUpgrade2(&saver);
  Step(8);
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(publisher.EventsNamed("rvAvailable").size(), 1u);

  Tap(kPremiumVideo);
  // While the video plays, no other card can be taken.
  Tap(kTakeSecond);
  // This second lets the first video finish. The room is still the old one, so the tap on the
  // second card had no effect.
  Step(1);
  EXPECT_EQ(Current(saver), "Old Room");
  EXPECT_TRUE(PanelShown()) << "a video not watched leaves the cards open";
  EXPECT_NE(world->Find("Tip"), nullptr) << "with the premium preview";
  EXPECT_EQ(publisher.EventsNamed("rvFailed").size(), 1u);

  Tap(kPremiumVideo);
  Step(1);
  EXPECT_EQ(Current(saver), "Tip");
  // Two taps on the video button give 2 clicks, which split into 1 failure and 1 watched video.
  EXPECT_EQ(publisher.EventsNamed("rvClicked").size(), 2u);
  EXPECT_EQ(publisher.EventsNamed("rvWatched").size(), 1u);
  Step(2);
  EXPECT_FALSE(PanelShown());
  // The choice is kept as the variant's number, 3 for premium.
  EXPECT_EQ(saver.upgrades(), std::vector<int>{3});
}

}  // namespace
}  // namespace upgrades_test
