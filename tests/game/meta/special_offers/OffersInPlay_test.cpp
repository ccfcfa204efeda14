#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/currencies/CurrencyManager.h"
#include "game/framework/ads/AfkFeature.h"
#include "game/meta/MetaScreen.h"

namespace {

/// The special offers that the shelters open by themselves, met as a player who comes back to
/// a shelter again and again.
class OffersInPlay : public support::MetaScreen {
 protected:
  /// Starts a visit of `shelter` and keeps the idle guard away for it, as a player who plays.
  void Visit(const std::string& shelter, bool first = false) {
    if (first) {
      BootShipped(shelter);
    } else {
      Restart(shelter);
    }
    StepPastCover();
    world->services.Get<game::AfkFeature>()->OffAfk();
  }
  /// The offer windows on the screen.
  std::vector<std::string> OfferWindows() {
    std::vector<std::string> shown;
    for (const char* offer : {"PremiumPack", "NoAdsPack", "StrongStaff", "FastStaff", "CapacityPack",
                              "TransportPack", "SpecialOffer"}) {
      if (Shows(std::string("Offer_Window_") + offer)) shown.push_back(offer);
    }
    return shown;
  }
  /// Plays for `seconds` of game time and gives the offer window that opened meanwhile, closed
  /// again with its cross, or "" when none did.
  std::string PlayAndClose(double seconds) {
    Step(seconds);
    std::vector<std::string> shown = OfferWindows();
    if (shown.empty()) return "";
    EXPECT_EQ(shown.size(), 1u) << "one offer at a time";
    const double paused = world->time.time;
    Step(2);
    EXPECT_EQ(world->time.time, paused) << "the shelter waits while the offer is up";
    TapOn("Offer_Window_" + shown.front() + "/Panel/Close");
    Step(1);
    EXPECT_TRUE(OfferWindows().empty());
    return shown.front();
  }
};

TEST_F(OffersInPlay, EachShelterOpensItsOffersOnceOnLaterVisitsOnePerVisit) {
  Visit("FlopHouse1", true);
  EXPECT_EQ(PlayAndClose(200), "") << "a new player's first visit is left to the shelter";
  Visit("FlopHouse1");
  EXPECT_EQ(PlayAndClose(85), "");
  EXPECT_EQ(PlayAndClose(10), "PremiumPack") << "a minute and a half into the second visit";
  EXPECT_EQ(PlayAndClose(200), "") << "and no other offer in that visit";
  Visit("FlopHouse1");
  EXPECT_EQ(PlayAndClose(125), "StrongStaff");
  Visit("FlopHouse1");
  EXPECT_EQ(PlayAndClose(125), "NoAdsPack");
  Visit("FlopHouse1");
  EXPECT_EQ(PlayAndClose(300), "") << "each offer opens by itself once";

  // The second shelter counts its own visits and has offers of its own.
  Visit("FlopHouse2");
  EXPECT_EQ(PlayAndClose(155), "CapacityPack");
  Visit("FlopHouse2");
  EXPECT_EQ(PlayAndClose(95), "TransportPack");
}

TEST_F(OffersInPlay, AnOfferThatOpensByItselfGrantsOnceHoweverOftenItsButtonsArePressed) {
  Visit("FlopHouse1", true);
  Visit("FlopHouse1");
  Step(95);
  ASSERT_EQ(OfferWindows(), std::vector<std::string>{"PremiumPack"});
  auto* gems = game::CurrencyManager::BaseInstance(*world);
  const uint64_t before = gems->Value();
  engine::Vec2 take = CentreOf("Offer_Window_PremiumPack/Panel/Take");
  Tap(take);
  Tap(take);
  Step(2.5);
  ASSERT_TRUE(Shows("PurchaseShowcase"));
  engine::Vec2 claim = CentreOf("PurchaseShowcase/Panel/Claim");
  Tap(claim);
  Tap(claim);
  Step(3);
  EXPECT_EQ(gems->Value(), before + 30) << "the pack's gems, once";
  EXPECT_FALSE(Shows("PurchaseShowcase"));
  EXPECT_TRUE(OfferWindows().empty());
}

}  // namespace
