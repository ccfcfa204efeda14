/*
 * Boots the game, claims cards of the endless offer by tapping its buttons, and checks the stored
 * progress, the bonus points, the gems paid and the slots' positions. The offer must be unlocked
 * and its button tapped before a claim, because the claim helper takes its slot from the popup.
 * The last test needs no world: it checks the model's card lookup and the point sum on their own.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/buy_pads/BuyPadServices.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/meta/endless_offer/EndlessOfferController.h"
#include "game/meta/endless_offer/EndlessOfferFeature.h"
#include "support/GameFixture.h"

namespace {

/// The endless offer as a player meets it: unlocked by the purchase count, opened from its
/// button, its first card claimed again and again.
class EndlessOffer : public support::GameFixture {
 protected:
  // A missing rect ends only this helper: the failure is recorded, but the test that called it
  // runs on.
  void TapOn(const std::string& path) {
    auto* rect = Find(path).GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << path;
    Tap(world->GetSystem<engine::UiSystem>().DesignToScreen(rect->screenRect().centre()));
    Step(0.1);
  }
  game::EndlessOfferFeature& Feature() { return *world->services.Get<game::EndlessOfferFeature>(); }
  game::EndlessOfferController& Popup() { return *Feature().endlessOfferController.Get(); }
  /// Taps the first slot's claim button and waits for the row to move on.
  void ClaimFirst() {
    // The path is built once, so both taps aim at the same slot; the second comes a tenth of a
    // second after the first and must not claim another card.
    game::EndlessOffer_Offer* first = Popup().offers.front().Get();
    const std::string path = "EndlessOffer/Panel/Row/" + first->object().name + "/Claim";
    TapOn(path);
    TapOn(path);
    Step(4);
  }
};

TEST_F(EndlessOffer, ClaimsWalkTheChainFillTheBonusBarAndTheFirstChestComesWithTheFourthCard) {
  BootShipped("FlopHouse1");
  Step(1);
  world->services.Get<game::IDelayedUnlocks>()->TryUnlockAt(5);
  Step(5.5);
  ASSERT_NE(Feature().Button(), nullptr) << "the purchase count unlocks the offer and its button";
  TapOn("EndlessOffer_Button");
  Step(1);
  ASSERT_NE(world->Find("EndlessOffer"), nullptr);
  const uint64_t gems = game::CurrencyManager::BaseInstance(*world)->Value();
  for (int claimed = 1; claimed <= 3; ++claimed) {
    ClaimFirst();
    EXPECT_EQ(Feature().LoadProgress(), claimed) << "a double tap claims one card";
    // The n-th claim adds n points, so the bar holds 1, 3 and then 6.
    EXPECT_EQ(Feature().LoadBonusValue(), claimed * (claimed + 1) / 2);
  }
  EXPECT_EQ(game::CurrencyManager::BaseInstance(*world)->Value(), gems + 1 + 2) << "cards 2 and 3 pay gems";
  std::vector<int> positions;
  for (const auto& slot : Popup().offers) positions.push_back(slot->position);
  EXPECT_EQ(positions, (std::vector<int>{3, 4, 5})) << "each slot keeps its own position";
  ClaimFirst();
  // The fourth claim brings 6 + 4 = 10 points, which reaches the first checkpoint.
  EXPECT_EQ(Feature().LoadLastBonusCheckpoint(), 10);
  Step(1);
  EXPECT_NE(world->Find("PurchaseShowcase"), nullptr) << "the first chest opens its showcase";
}

TEST_F(EndlessOffer, AQuitRightAfterAClaimKeepsTheCardPaidAndTheRowMovedOn) {
  BootShipped("FlopHouse1");
  Step(1);
  Feature().UnlockEndlessOffer();
  Step(1);
  TapOn("EndlessOffer_Button");
  Step(1);
  ASSERT_NE(world->Find("EndlessOffer"), nullptr);
  ClaimFirst();
  const uint64_t gems = game::CurrencyManager::BaseInstance(*world)->Value();
  game::EndlessOffer_Offer* first = Popup().offers.front().Get();
  // TapOn steps only 0.1 s where ClaimFirst waits 4 s more, so the restart below cuts into the
  // claim.
  TapOn("EndlessOffer/Panel/Row/" + first->object().name + "/Claim");  // the second card pays a gem
  EXPECT_EQ(game::CurrencyManager::BaseInstance(*world)->Value(), gems + 1) << "paid at the tap";
  Restart("FlopHouse1");  // before the row has moved
  Step(1);
  EXPECT_EQ(game::CurrencyManager::BaseInstance(*world)->Value(), gems + 1) << "kept, and not paid again";
  EXPECT_EQ(Feature().LoadProgress(), 2);
  TapOn("EndlessOffer_Button");
  Step(1);
  ASSERT_NE(world->Find("EndlessOffer"), nullptr);
  EXPECT_EQ(Popup().offers.front()->position, 2) << "the row opens at the first unclaimed card";
}

TEST(EndlessOfferModelTest, PositionsPastTheListRepeatItsLastCards) {
  game::EndlessOfferModel model;
  for (int i = 0; i < 10; ++i)
    model.offerRewards.push_back(std::make_shared<game::EndlessOfferRewardConfig>());
  model.loopLast = 4;
  // Past the ten cards the index is 10 - 4 + position % 4: position 10 gives 6 + 2 = 8 and 12
  // gives 6 + 0 = 6, so the loop is entered in its middle.
  const std::pair<int, int> cases[] = {{0, 0}, {9, 9}, {10, 8}, {11, 9}, {12, 6}, {13, 7}, {14, 8}};
  for (const auto& [position, card] : cases)
    EXPECT_EQ(model.CardAt(position), model.offerRewards[static_cast<size_t>(card)]) << position;
  EXPECT_EQ(game::EndlessOfferFeature::Sum(4), 10);
  // 100000 * 100001 / 2 is about 5 billion, more than a 32-bit int holds.
  EXPECT_EQ(game::EndlessOfferFeature::Sum(100000), std::numeric_limits<int>::max()) << "the points saturate";
}

}  // namespace
