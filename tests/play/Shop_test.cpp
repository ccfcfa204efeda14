/*
 * Drives the shop by tapping interface elements and stepping game time, then reads balances, saved
 * counts and the popups present. A purchase goes from a card or offer window to a showcase, whose
 * claim pays the currencies, while lasting effects are already active when the showcase opens.
 * Many buttons are pressed twice in quick succession to prove that a popup on its way out grants
 * nothing more. Balances are read just before the step under test, because earlier payouts in the
 * same session add up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/buy_pads/BuyPadServices.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/meta/MetaScreen.h"
#include "game/meta/boosts/CapacityBoosts.h"
#include "game/meta/boosts/SpeedBoostFeature.h"
#include "game/meta/crew_speed/BotsSpeedFeature.h"
#include "game/meta/shop/ShopController.h"
#include "game/meta/shop/ShopFeature.h"
#include "game/meta/showcase/PurchaseRewardFeature.h"
#include "game/meta/showcase/PurchaseShowcaseController.h"
#include "game/meta/special_offers/SpecialOfferController.h"

namespace {

/// The shop as a player meets it: opened from the currency bar, its cards tapped, the showcase
/// claimed.
class Shop : public support::MetaScreen {
 protected:
  /// Taps the middle of an interface element as it stands on the screen.
  void TapOn(const std::string& path) {
    // Only cards inside the scrolling content need bringing into view. Buttons such as the panel's
    // Close lie outside that prefix and are tapped where they are.
    if (path.starts_with(kList)) ScrollTo(path);
    engine::Object& target = Find(path);
    auto* rect = target.GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << path;
    Tap(world->GetSystem<engine::UiSystem>().DesignToScreen(rect->screenRect().centre()));
    // This short step lets the tap be handled, yet leaves a following `TapOn` early enough to hit
    // a popup that is still closing.
    Step(0.1);
  }
  bool Open(const std::string& name) { return world->Find(name) != nullptr; }
  /// Scrolls the shop's list, as a finger would, until the element at `path` is in view.
  void ScrollTo(const std::string& path) {
    auto& list = *Find("Shop_Main_popup/Panel/List").GetComponent<engine::ScrollView>();
    auto* view = Find("Shop_Main_popup/Panel/List").GetComponent<engine::RectTransform>();
    // The element's centre must lie more than 100 units inside both the top and bottom edges, so a
    // button half cut off by the list's border does not count as visible. In a box from 0 to 1000,
    // a centre at 950 is still out of view.
    auto inView = [&] {
      const auto centre = Find(path).GetComponent<engine::RectTransform>()->screenRect().centre();
      const auto box = view->screenRect();
      return centre.y > box.min().y + 100 && centre.y < box.max().y - 100;
    };
    if (inView()) return;
    // The search sweeps the normalized position from 1 down to 0 in steps of 0.02, about fifty
    // stops, and runs a frame after each so the rectangles are up to date before they are checked.
    for (float at = 1; at >= 0; at -= 0.02f) {
      list.SetNormalizedPosition(at);
      StepFrames(1);
      if (inView()) return;
    }
    ADD_FAILURE() << path << " never scrolls into view";
  }
  std::string Text(const std::string& path) { return Find(path).GetComponent<engine::Label>()->text; }
  static constexpr std::string_view kList = "Shop_Main_popup/Panel/List/Content/";
  // Looks the manager up in the current world on every call, so it stays valid after a restart
  // replaces that world.
  uint64_t Gems() { return game::CurrencyManager::BaseInstance(*world)->Value(); }
  game::PurchaseRewardFeature& Rewards() { return *world->services.Get<game::PurchaseRewardFeature>(); }
};

TEST_F(Shop, TheMoneyPillOpensTheShopAndAGemPackIsClaimedOnceInTheShowcase) {
  BootShipped("FlopHouse1");
  Step(2);
  TapOn("--CURRENCIES--/Money");
  Step(1);
  ASSERT_TRUE(Open("Shop_Main_popup")) << "the pill opens the shop";
  const uint64_t gems = Gems();
  TapOn("Shop_Main_popup/Panel/List/Content/--GemOffers--/Gems/Buy");
  // A second press while the shop closes grants nothing more.
  TapOn("Shop_Main_popup/Panel/List/Content/--GemOffers--/Gems/Buy");
  Step(1);
  EXPECT_FALSE(Open("Shop_Main_popup"));
  ASSERT_TRUE(Open("PurchaseShowcase")) << "the showcase follows the shop";
  EXPECT_EQ(Gems(), gems) << "nothing is paid before the claim";
  Step(2);
  TapOn("PurchaseShowcase/Panel/Claim");
  TapOn("PurchaseShowcase/Panel/Claim");
  // Gems fly home to the gem pill.
  int flying = 0;
  // Counted straight after the two claim presses, while the icons are still in the air. Exactly
  // five in flight shows that the second press launched no further batch.
  for (engine::Transform* icon : Find("CollectiblesSpawner").transform().children())
    if (icon->object().name == "Gem") ++flying;
  EXPECT_EQ(flying, 5);
  EXPECT_EQ(CentreOf("CollectiblesSpawner/End"), CentreOf("--CURRENCIES--/Gem"));
  Step(1);
  EXPECT_EQ(Gems(), gems + 50);
  EXPECT_EQ(Find("CollectiblesSpawner").transform().childCount(), 2u) << "only its two points are left";
  EXPECT_FALSE(Open("PurchaseShowcase"));
  EXPECT_EQ(Rewards().UnpaidShowcases(), 0u);
}

TEST_F(Shop, DoublePressesOnTheDailyAndMoneyCardsCountAndSpendOnce) {
  BootShipped("FlopHouse1");
  Step(2);
  // The day's free gift, pressed twice as the shop closes, counts one take.
  TapOn("--CURRENCIES--/Money");
  Step(1);
  ASSERT_TRUE(Open("Shop_Main_popup"));
  TapOn("Shop_Main_popup/Panel/List/Content/--DailyOffers--/Daily/Buy");
  TapOn("Shop_Main_popup/Panel/List/Content/--DailyOffers--/Daily/Buy");
  Step(1);
  EXPECT_EQ(Rewards().UnpaidShowcases(), 1u);
  auto* saves = world->services.Get<game::ISaveFeature>();
  // The default of 0 stands for a missing entry, so reading 1 proves both that the take was saved
  // and that the second press did not raise it to 2.
  EXPECT_EQ(saves->Load<int>("DailyOfferGems", 0, game::SaveFileVariant::FlopHouseSpecific), 1);
  Step(1);
  uint64_t gems = Gems();
  TapOn("PurchaseShowcase/Panel/Claim");
  Step(1);
  EXPECT_EQ(Gems(), gems + 5);

  // Money for gems, pressed twice: the price is taken once and one showcase pays.
  game::CurrencyManager::BaseInstance(*world)->Add(7, "test");
  // Read again after the top-up, so the price is measured from the new balance: 5 gems claimed
  // plus 7 added, less 5 spent, leaves 7 more than before the daily gift.
  gems = Gems();
  TapOn("--CURRENCIES--/Money");
  Step(1);
  ASSERT_TRUE(Open("Shop_Main_popup"));
  TapOn("Shop_Main_popup/Panel/List/Content/--MoneyOffers--/Money/Buy");
  TapOn("Shop_Main_popup/Panel/List/Content/--MoneyOffers--/Money/Buy");
  Step(1);
  // The price leaves at the press, while the money bought with it arrives only with the claim
  // below.
  EXPECT_EQ(Gems(), gems - 5);
  EXPECT_EQ(Rewards().UnpaidShowcases(), 1u);
  Step(1);
  const uint64_t money = game::MoneyManager::BaseInstance(*world)->Money();
  TapOn("PurchaseShowcase/Panel/Claim");
  Step(1);
  EXPECT_GT(game::MoneyManager::BaseInstance(*world)->Money(), money);
  EXPECT_EQ(Rewards().UnpaidShowcases(), 0u);
}

TEST_F(Shop, AShowcaseLeftOpenAtQuitPaysThenAndOnlyThen) {
  BootShipped("FlopHouse1");
  Step(2);
  TapOn("--CURRENCIES--/Money");
  Step(1);
  const uint64_t gems = Gems();
  TapOn("Shop_Main_popup/Panel/List/Content/--GemOffers--/Gems/Buy");
  Step(2);
  ASSERT_TRUE(Open("PurchaseShowcase"));
  // Restarting with the showcase still open makes the quit settle the unclaimed pack. The balance
  // must come back 50 higher with no showcase waiting, or the pack could be claimed a second time.
  Restart("FlopHouse1");
  Step(1);
  EXPECT_EQ(Gems(), gems + 50) << "the unclaimed pack was paid as the game quit";
  EXPECT_FALSE(Open("PurchaseShowcase"));
}

TEST_F(Shop, ThePremiumPackCardGrantsItsEffectAndIsGoneAtTheNextOpening) {
  BootShipped("FlopHouse1");
  Step(2);
  TapOn("--CURRENCIES--/Gem");
  Step(1);
  ASSERT_TRUE(Open("Shop_Main_popup"));
  TapOn("Shop_Main_popup/Panel/List/Content/Shop_SpecialOfferPrefab_PremiumPack/Take");
  Step(2);
  auto* boost = world->services.Get<game::SpeedBoostFeature>();
  EXPECT_TRUE(boost->IsPermaBoost()) << "the scooter is given before the showcase opens";
  ASSERT_TRUE(Open("PurchaseShowcase"));
  // Taken with the showcase already open, so the 30 gems that follow can only come from the claim
  // and not from the earlier take.
  const uint64_t gems = Gems();
  TapOn("PurchaseShowcase/Panel/Claim");
  Step(1);
  EXPECT_EQ(Gems(), gems + 30);
  TapOn("--CURRENCIES--/Gem");
  Step(1);
  ASSERT_TRUE(Open("Shop_Main_popup"));
  // A null result means something only because the shop was just confirmed open; with the shop
  // closed its cards would be missing anyway.
  EXPECT_EQ(world->Find("Shop_SpecialOfferPrefab_PremiumPack"), nullptr)
      << "a bought one-time offer leaves the shop";
  EXPECT_EQ(world->Find("Shop_SpecialOfferPrefab_TransportPack"), nullptr)
      << "the transport pack's scooter came with the premium pack";
}

TEST_F(Shop, EveryOtherSpecialOfferGrantsWhatItsCardSaysOnceFromItsCard) {
  BootShipped("FlopHouse1");
  Step(2);
  auto& carry = *Find("Player").GetComponent<game::Carry>();
  // One row per offer: the card's name suffix, the gems its claim pays, whether the card
  // disappears once bought, and a check for the lasting effect. An empty `effect` skips both
  // effect checks.
  struct Case {
    const char* offer;
    uint64_t gems;
    bool oneTime;
    std::function<bool()> effect;  // the lasting effect, granted before the showcase opens
  };
  // The rows run in one session without a reboot, so what one grants is still active for the next,
  // and no row may switch on the effect of a later one. The capacity row records its starting
  // value when the table is built, so its +3 is measured from before the first purchase.
  const Case cases[] = {
      {"NoAdsPack", 15, true, [&] { return world->services.Get<game::AdsFeature>()->IsNoAds; }},
      {"StrongStaff", 0, false,
       [&] { return world->services.Get<game::WorkerCapacityBoostFeature>()->IsBoostGranted(); }},
      {"FastStaff", 0, false,
       [&] { return world->services.Get<game::BotsSpeedFeature>()->CurrentSpeedModifier() == 1.5f; }},
      {"CapacityPack", 0, true,
       [&, before = carry.MaxCapacity()] { return carry.MaxCapacity() == before + 3; }},
      {"TransportPack", 10, true,
       [&] { return world->services.Get<game::SpeedBoostFeature>()->IsPermaBoost(); }},
      {"SpecialOffer", 20, true, nullptr},  // currencies only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    const std::string card =
        std::string("Shop_Main_popup/Panel/List/Content/Shop_SpecialOfferPrefab_") + c.offer;
    TapOn("--CURRENCIES--/Gem");
    Step(1);
    ASSERT_TRUE(Open("Shop_Main_popup"));
    if (c.effect) {
      EXPECT_FALSE(c.effect()) << "not before it is taken";
    }
    // Balances are read anew in each pass because earlier rows have already paid into them.
    const uint64_t gems = Gems();
    const uint64_t money = game::MoneyManager::BaseInstance(*world)->Money();
    TapOn(card + "/Take");
    TapOn(card + "/Take");
    Step(2);
    if (c.effect) {
      EXPECT_TRUE(c.effect()) << "the effect comes with the take";
    }
    ASSERT_TRUE(Open("PurchaseShowcase"));
    TapOn("PurchaseShowcase/Panel/Claim");
    Step(1.5);
    EXPECT_EQ(Gems(), gems + c.gems) << "paid once, at the claim";
    if (std::string(c.offer) == "SpecialOffer") {
      EXPECT_GT(game::MoneyManager::BaseInstance(*world)->Money(), money);
    }
    EXPECT_EQ(Rewards().UnpaidShowcases(), 0u);
    TapOn("--CURRENCIES--/Gem");
    Step(1);
    // Compares the card's presence with the opposite of `oneTime`: NoAdsPack must be absent,
    // whereas StrongStaff must still be listed.
    EXPECT_EQ(world->Find(std::string("Shop_SpecialOfferPrefab_") + c.offer) != nullptr, !c.oneTime)
        << "a one-time offer leaves the shop, the staff offers stay for the next shelter";
    // The next pass opens the shop from the currency bar again, so it has to be closed first.
    TapOn("Shop_Main_popup/Panel/Close");
    Step(1);
  }
}

TEST_F(Shop, TheOfferCountdownsTickOnTheCardsAndInTheWindows) {
  BootShipped("FlopHouse1");
  Step(2);
  TapOn("--CURRENCIES--/Gem");
  Step(1);
  const std::string content = "Shop_Main_popup/Panel/List/Content/Shop_SpecialOfferPrefab_";
  EXPECT_EQ(Text(content + "PremiumPack/Timer/Text"), "59m");
  EXPECT_EQ(Text(content + "NoAdsPack/Timer/Text"), "1h");
  EXPECT_TRUE(Shows(content + "NoAdsPack/Timer"));
  EXPECT_FALSE(Shows(content + "FastStaff/Timer")) << "an offer without a countdown hides it";
  ScrollTo(content + "SpecialOffer/Take");  // a finger scrolls to the foot of the list
  const std::string first = Text(content + "SpecialOffer/Timer/Text");
  // Only the minutes are compared, since the rest of the text depends on how long the scrolling
  // took. The full string is kept to show that it changes after three seconds.
  EXPECT_EQ(first.substr(0, 3), "9m ");
  Step(3);
  EXPECT_NE(Text(content + "SpecialOffer/Timer/Text"), first) << "it ticks while the shop is open";

  TapOn(content + "SpecialOffer/More");
  Step(1);
  ASSERT_TRUE(Open("Offer_Window_SpecialOffer"));
  EXPECT_EQ(Text("Offer_Window_SpecialOffer/Panel/Timer").substr(0, 3), "9m ");
  EXPECT_EQ(Text("Offer_Window_SpecialOffer/Panel/Gems"), "💎 20");
}

TEST_F(Shop, ThePacksOwnWindowGrantsOnceAndLeavingItBringsTheShopBack) {
  BootShipped("FlopHouse1");
  Step(2);
  TapOn("--CURRENCIES--/Money");
  Step(1);
  // More swaps the shop for the offer's own window. Closing that window brings the shop back,
  // whereas taking the offer leads to the showcase and leaves the shop closed.
  TapOn("Shop_Main_popup/Panel/List/Content/Shop_SpecialOfferPrefab_PremiumPack/More");
  Step(1);
  ASSERT_TRUE(Open("Offer_Window_PremiumPack"));
  EXPECT_FALSE(Open("Shop_Main_popup"));
  TapOn("Offer_Window_PremiumPack/Panel/Close");
  Step(1);
  EXPECT_FALSE(Open("Offer_Window_PremiumPack"));
  ASSERT_TRUE(Open("Shop_Main_popup")) << "leaving a window opened from the shop reopens it";
  TapOn("Shop_Main_popup/Panel/List/Content/Shop_SpecialOfferPrefab_PremiumPack/More");
  Step(1);
  const uint64_t gems = Gems();
  TapOn("Offer_Window_PremiumPack/Panel/Take");
  TapOn("Offer_Window_PremiumPack/Panel/Take");
  Step(1);
  EXPECT_EQ(Rewards().UnpaidShowcases(), 1u) << "a second press during the hide grants nothing";
  Step(1);
  TapOn("PurchaseShowcase/Panel/Claim");
  Step(1);
  EXPECT_EQ(Gems(), gems + 30);
  EXPECT_FALSE(Open("Shop_Main_popup")) << "a taken offer does not bring the shop back";
}

TEST_F(Shop, TheShopButtonComesFiveSecondsAfterItsPurchaseCountAndStaysAfterARestart) {
  BootShipped("FlopHouse1");
  Step(1);
  auto& shop = *world->services.Get<game::ShopFeature>();
  auto& unlocks = *world->services.Get<game::IDelayedUnlocks>();
  ASSERT_EQ(shop.ShopButton(), nullptr);
  unlocks.TryUnlockAt(1);
  unlocks.TryUnlockAt(2);
  // The repeated count must neither restart the wait nor add a second one: the button is still
  // missing after 4.8 seconds and present after 5.2.
  unlocks.TryUnlockAt(2);
  Step(4.8);
  EXPECT_EQ(shop.ShopButton(), nullptr) << "the unlock waits five seconds of game time";
  Step(0.4);
  ASSERT_NE(shop.ShopButton(), nullptr);
  TapOn("Shop_Button");
  Step(1);
  EXPECT_TRUE(Open("Shop_Main_popup")) << "the button opens the shop";
  TapOn("Shop_Main_popup/Panel/Close");
  TapOn("Shop_Main_popup/Panel/Close");
  Step(1);
  EXPECT_FALSE(Open("Shop_Main_popup"));
  // The feature's own flag must agree with the popup being gone, even after Close was pressed
  // twice.
  EXPECT_FALSE(shop.IsShopOpen);

  Restart("FlopHouse1");
  Step(1);
  // The feature is fetched again because `shop` refers to the one from before the restart.
  EXPECT_NE(world->services.Get<game::ShopFeature>()->ShopButton(), nullptr)
      << "an unlocked shop keeps its button";
}

}  // namespace
