/*
 * Drives a proposal popup through its buttons and checks what reaches the offer behind it. Popup
 * builds the controller and its pieces inside an OfferRig's world, and Open hands over an offer
 * and a model the way a caller would. The tests then click and look at three things: the offer's
 * events, the offer's spree level and whether the popup has begun to hide. Hiding takes time, so
 * what follows it is checked only after the rig has settled for a while.
 */
#include "game/economy/offers/ProposalPopupController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/economy/offers/OfferRig.h"

namespace {

using offers_test::OfferRig;

/// A proposal popup with its buttons and labels, made in code.
struct Popup {
  explicit Popup(OfferRig& rig) : world(rig.game.world) {
    root = &world.CreateObject("Proposal");
    auto button = [&](const char* name) {
      return &world.CreateObject(name, &root->transform()).AddComponent<engine::Button>();
    };
    auto label = [&](const char* name) {
      return &world.CreateObject(name, &root->transform()).AddComponent<engine::Label>();
    };
    buy = button("Buy");
    video = button("Video");
    free = button("Free");
    close = button("Close");
    cost = label("Cost");
    header = label("Header");
    description = label("Description");
    controller = &root->AddComponent<game::ProposalPopupController>([&](game::ProposalPopupController& made) {
      made.BuyButton = buy;
      made.PlayRVButton = video;
      made.GetFreeButton = free;
      made.CloseButton = close;
      made.CyrrencyCostText = cost;
      made.HeaderText = header;
      made.DescriptionText = description;
    });
  }

  // Replaces the texts of the model but leaves its price alone, so a test sets CurrencyCost before
  // calling this. The offer and the free flag are in place before Initialize, because the tests
  // expect buttons and labels to be right as soon as it returns.
  void Open(game::RewardedVideoConfig* offer, bool freeBuy = false) {
    controller->currentConfig = offer;
    controller->FreeBuy = freeBuy;
    model->HeaderText = "Double money";
    model->DescriptionText = "For two minutes";
    controller->Initialize(model);
  }

  // Refers to the rig's world, so a Popup must be declared after its rig and not outlive it.
  engine::World& world;
  std::shared_ptr<game::ProposalConfigPopupModel> model = std::make_shared<game::ProposalConfigPopupModel>();
  engine::Object* root = nullptr;
  engine::Button* buy = nullptr;
  engine::Button* video = nullptr;
  engine::Button* free = nullptr;
  engine::Button* close = nullptr;
  engine::Label* cost = nullptr;
  engine::Label* header = nullptr;
  engine::Label* description = nullptr;
  game::ProposalPopupController* controller = nullptr;
};

TEST(ProposalPopupController, FreeModeShowsOnlyTheFreeButtonWhichPaysAndHides) {
  OfferRig rig;
  Popup popup(rig);
  auto& offer = rig.Offer("Gift");
  int bought = 0;
  offer.onBuy.AddListener([&] { ++bought; });
  popup.Open(&offer, true);
  EXPECT_FALSE(popup.buy->object().activeSelf());
  EXPECT_FALSE(popup.video->object().activeSelf());
  EXPECT_TRUE(popup.free->object().activeSelf());
  EXPECT_EQ(popup.header->text, "Double money");
  // No gems were given, yet onBuy is raised: the free button goes around the price.
  popup.free->Click();
  EXPECT_EQ(bought, 1);
  EXPECT_TRUE(popup.controller->hiding());
}

TEST(ProposalPopupController, GemsBuyTheOfferAndTheCloseButtonEndsItsSpree) {
  OfferRig rig;
  Popup popup(rig);
  auto& offer = rig.Offer("Boost", 4);
  offer.config->CanSpree = true;
  offer.config->SpreeLevel = 2;
  int bought = 0, closed = 0;
  offer.onBuy.AddListener([&] { ++bought; });
  offer.onBannerClosed.AddListener([&] { ++closed; });
  popup.model->CurrencyCost = 4;
  popup.Open(&offer);
  EXPECT_EQ(popup.cost->text, "4");
  EXPECT_FALSE(popup.buy->interactable) << "no gems yet";
  // The button is enabled by hand so that the click gets through and the purchase itself has to
  // refuse for lack of gems.
  popup.buy->interactable = true;
  popup.buy->Click();
  EXPECT_EQ(bought, 0) << "a buy that fails does nothing";
  EXPECT_FALSE(popup.controller->hiding());

  popup.close->Click();
  EXPECT_EQ(offer.SpreeLevel(), 0);
  EXPECT_TRUE(popup.controller->hiding());
  // Forty frames are 0.8 seconds, enough for the popup to finish hiding and for the close event to
  // have been raised exactly once.
  rig.Settle(40);
  EXPECT_EQ(closed, 1);

  // The first popup has been closed, so a new one is built for the same offer. Four gems against a
  // price of 4 show that an exact balance is enough.
  Popup second(rig);
  rig.GiveGems(4);
  second.model->CurrencyCost = 4;
  second.Open(&offer);
  EXPECT_TRUE(second.buy->interactable);
  second.buy->Click();
  EXPECT_EQ(bought, 1);
  EXPECT_TRUE(second.controller->hiding());
}

TEST(ProposalPopupController, WithoutAnOfferItsButtonsDoNothingAndCloseOnlyHides) {
  OfferRig rig;
  Popup popup(rig);
  // With gems in hand and the button enabled, the missing offer is the one thing left to stop the
  // purchase.
  rig.GiveGems(10);
  popup.Open(nullptr);
  popup.buy->interactable = true;
  popup.buy->Click();
  popup.video->Click();
  rig.Settle();
  EXPECT_TRUE(rig.publisher.RewardedShown().empty());
  EXPECT_FALSE(popup.controller->hiding());
  popup.close->Click();
  EXPECT_TRUE(popup.controller->hiding());
  rig.Settle(40);
  // The popup's object is destroyed along with its children, so the raw pointers in Popup must not
  // be used from here on.
  EXPECT_EQ(rig.game.world.Find("Proposal"), nullptr) << "gone once hidden";
}

}  // namespace
