/*
 * Follows offers through the banner manager, from being shown or queued to the one ending each of
 * them gets. Endings come from clicks on the rig's buttons, from direct calls to CloseBanner or
 * from the publisher's answer to a video, and they show up as offer events, as awaited results and
 * as analytics events. Closing and buying act at once, while videos and awaiting routines need
 * Settle. Several tests change the current offer in the middle of a path, since the manager has to
 * keep acting on the offer that the path began with.
 */
#include "game/economy/offers/RewardedVideoBannerManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/offers/OfferRig.h"
#include "game/kit/formatting/CustomColors.h"
#include "game/kit/formatting/RichTextWriter.h"
#include "support/ExpectLog.h"

namespace {

using offers_test::Awaited;
using offers_test::AwaitOffer;
using offers_test::OfferRig;

TEST(RewardedVideoBannerManager, OffersWaitInTurnWhateverEndedTheOneBefore) {
  OfferRig rig;
  auto& first = rig.Offer("First");
  auto& second = rig.Offer("Second");
  auto& third = rig.Offer("Third");
  rig.GiveGems(10);
  rig.manager->ShowBanner(&first);
  rig.manager->ShowBanner(&second);
  rig.manager->ShowBanner(&third);
  EXPECT_TRUE(rig.view->activeSelf());
  EXPECT_EQ(rig.header->text, "First");
  // The offer on screen is not counted, so three shown offers leave two in the queue.
  EXPECT_EQ(rig.manager->QueuedCount(), 2u);

  rig.close->Click();
  EXPECT_EQ(rig.manager->currentConfig.Get(), &second) << "shown as soon as the first closed";
  EXPECT_EQ(rig.header->text, "Second");
  // The offer costs 3 of the 10 gems, so the purchase goes through and the next offer appears
  // without a frame being stepped.
  rig.buy->Click();
  EXPECT_EQ(rig.manager->currentConfig.Get(), &third) << "a purchase ends an offer too";
  rig.video->Click();
  // A video is answered by the publisher, so unlike a click on close or buy it needs frames before
  // the offer ends.
  rig.Settle();
  EXPECT_EQ(rig.manager->currentConfig.Get(), nullptr);
  EXPECT_FALSE(rig.view->activeSelf());
}

TEST(RewardedVideoBannerManager, AnAwaitedOfferTellsHowItEnded) {
  struct Case {
    const char* how;
    bool expected;
  };
  for (Case c : {Case{"gems", true}, Case{"free", true}, Case{"watched", true}, Case{"failed", false},
                 Case{"closed", false}, Case{"no gems", false}}) {
    // Each case gets its own rig, so gems, queued answers and listeners cannot leak into the next
    // one.
    OfferRig rig;
    auto& offer = rig.Offer("Boost");
    int bought = 0, watched = 0, failed = 0, closed = 0;
    offer.onBuy.AddListener([&] { ++bought; });
    offer.onRewardedVideoWatched.AddListener([&] { ++watched; });
    offer.onRewardedVideoFailed.AddListener([&] { ++failed; });
    offer.onBannerClosed.AddListener([&] { ++closed; });
    // Held as a std::string so that the comparisons below look at the text and not at pointers.
    std::string how = c.how;
    if (how == "gems") rig.GiveGems(3);
    // The failing answer is queued before the click that asks for a video. With nothing queued the
    // publisher reports success, which is what the "watched" case relies on.
    if (how == "failed") rig.publisher.QueueRewarded({false, 1});
    if (how == "free") rig.manager->SetFreeBuy(true);
    Awaited awaited;
    // The wait begins before any button is clicked, so the routine is already suspended when the
    // ending arrives.
    auto task = AwaitOffer(awaited, rig.manager->ShowBannerWithResult(&offer));
    if (how == "gems" || how == "no gems") rig.buy->Click();
    if (how == "free") rig.free->Click();
    if (how == "watched" || how == "failed") rig.video->Click();
    // In the "no gems" case the buy click leaves the banner open, so it takes the close button to
    // end the offer, and the result is false.
    if (how == "closed" || how == "no gems") rig.close->Click();
    rig.Settle();
    ASSERT_TRUE(awaited.result.has_value()) << how;
    EXPECT_EQ(*awaited.result, c.expected) << how;
    // A free purchase raises the same onBuy as one paid with gems.
    EXPECT_EQ(bought, how == "gems" || how == "free" ? 1 : 0) << how;
    EXPECT_EQ(watched, how == "watched" ? 1 : 0) << how;
    EXPECT_EQ(failed, how == "failed" ? 1 : 0) << how;
    EXPECT_EQ(closed, 1) << how << ": every ending closes the banner once";
    EXPECT_FALSE(rig.manager->IsBannerActive()) << how;
  }
}

TEST(RewardedVideoBannerManager, TwoWaitersForOneOfferBothGetItsEnding) {
  OfferRig rig;
  auto& offer = rig.Offer("Prolong");
  Awaited first, second;
  auto one = AwaitOffer(first, rig.manager->ShowBannerWithResult(&offer));
  // The offer is already on screen, so this call joins the running showing. Had it queued another
  // one, the single video below would leave the second waiter without a result.
  auto two = AwaitOffer(second, rig.manager->ShowBannerWithResult(&offer));
  rig.video->Click();
  rig.Settle();
  ASSERT_TRUE(first.result && second.result);
  EXPECT_TRUE(*first.result);
  EXPECT_TRUE(*second.result);
}

TEST(RewardedVideoBannerManager, ASpreeShowsItsLongerTimeAndTheCloseButtonEndsIt) {
  OfferRig rig;
  auto& offer = rig.Offer("Speed");
  offer.config->WithTimer = true;
  offer.config->CanSpree = true;
  offer.config->SpreeHeaderText = "Keep going!";
  offer.config->DescriptionText = "Run faster";
  rig.manager->ShowBanner(&offer);
  EXPECT_EQ(rig.timer->text, "1 min");
  EXPECT_TRUE(rig.description->object().activeSelf());
  EXPECT_FALSE(rig.redLine->activeSelf());
  rig.manager->CloseBanner();

  // The return value is kept for as long as the re-offer may be pending.
  auto spree = rig.manager->TryToSpree(&offer);
  EXPECT_FALSE(rig.manager->IsBannerActive()) << "the re-offer waits its delay";
  // Steps one frame at a time for at most 150 frames, or 3 seconds, and stops as soon as the
  // banner is up, so the test does not depend on the exact delay.
  for (int i = 0; i < 150 && !rig.manager->IsBannerActive(); ++i) rig.Settle(1);
  ASSERT_TRUE(rig.manager->IsBannerActive());
  EXPECT_EQ(offer.SpreeLevel(), 1);
  EXPECT_EQ(rig.header->text, "Keep going!");
  // Level 1 gives 120 seconds, shown as the new time, and the 60 seconds of level 0 appear beside
  // it as the previous time.
  EXPECT_EQ(rig.timer->text, "2 min");
  EXPECT_EQ(rig.spreeTimer->text, "1 min");
  EXPECT_TRUE(rig.redLine->activeSelf());
  EXPECT_FALSE(rig.description->object().activeSelf());

  rig.close->Click();
  EXPECT_EQ(offer.SpreeLevel(), 0) << "declining ends the spree";
  rig.manager->ShowBanner(&offer);
  EXPECT_EQ(rig.timer->text, "1 min");

  // Offers that cannot spree, or are not timed, are not offered again.
  rig.manager->CloseBanner();
  offer.config->WithTimer = false;
  // CanSpree is still true here, so the missing timer alone keeps the offer from returning. The
  // wait is as long as the limit in the loop above, to give a re-offer the time it would need.
  auto untimed = rig.manager->TryToSpree(&offer);
  rig.Settle(150);
  EXPECT_FALSE(rig.manager->IsBannerActive());
  EXPECT_EQ(offer.SpreeLevel(), 0);
}

TEST(RewardedVideoBannerManager, WithoutGemsThePriceIsRedAndBuyOnlyOpensTheShopWhenAsked) {
  OfferRig rig;
  auto& offer = rig.Offer("Capacity", 5);
  // Offer fills in Location but not Source, and Source is the text that the shop is opened with.
  offer.config->Source = "Capacity";
  offer.config->BuyButtonRedirectToShops = true;
  int bought = 0;
  offer.onBuy.AddListener([&] { ++bought; });
  rig.manager->ShowBanner(&offer);
  EXPECT_EQ(rig.cost->text,
            "<color=#" + game::RichTextWriter::HexRgb(game::CustomColors::lightRed) + ">5</color>");
  EXPECT_EQ(rig.shade->colour, engine::Color(0, 0, 0, 0));
  rig.buy->Click();
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(rig.shop.sources, std::vector<std::string>{"Capacity"});
  EXPECT_TRUE(rig.manager->IsBannerActive()) << "the banner stays open";

  rig.GiveGems(5);
  // The banner is closed and shown again so that the price is written anew with 5 gems against a
  // cost of 5.
  rig.manager->CloseBanner();
  rig.manager->ShowBanner(&offer);
  EXPECT_EQ(rig.cost->text, "5");
}

TEST(RewardedVideoBannerManager, EachPathActsOnTheOfferItStartedWith) {
  OfferRig rig;
  auto& helper = rig.Offer("Helper");
  auto& next = rig.Offer("Next");
  rig.GiveGems(10);
  // A listener that closes the banner itself, as the buying helper does.
  helper.onBuy.AddListener([&] { rig.manager->CloseBanner(); });
  Awaited helperResult;
  auto task = AwaitOffer(helperResult, rig.manager->ShowBannerWithResult(&helper));
  rig.manager->ShowBanner(&next);
  // The listener closes the banner in the middle of the purchase, which already brings Next onto
  // the screen. When the purchase path resumes it must still finish Helper, not whatever is
  // current by then.
  rig.buy->Click();
  rig.Settle();
  EXPECT_TRUE(helperResult.result.value_or(false)) << "bought, though a listener closed the banner";
  EXPECT_EQ(rig.manager->currentConfig.Get(), &next) << "the next offer is not closed in its place";

  // A video started for a given offer is answered for that offer, after the current one was
  // put back.
  int nextWatched = 0, otherWatched = 0;
  next.onRewardedVideoWatched.AddListener([&] { ++nextWatched; });
  auto& other = rig.Offer("Other");
  other.onRewardedVideoWatched.AddListener([&] { ++otherWatched; });
  rig.manager->PlayRewardedVideo(&other);
  // Checked before any frame is stepped: the call puts Next back before it returns, although the
  // video for Other has not been answered yet.
  EXPECT_EQ(rig.manager->currentConfig.Get(), &next);
  rig.Settle();
  EXPECT_EQ(otherWatched, 1);
  EXPECT_EQ(nextWatched, 0);
  EXPECT_EQ(rig.manager->currentConfig.Get(), &next) << "the offer on screen stays";

  // With no offer the buttons do nothing.
  rig.manager->CloseBanner();
  rig.buy->Click();
  rig.video->Click();
  rig.close->Click();
  rig.Settle();
  // The one video shown is the one played for Other, so the click on the video button without an
  // offer started none.
  EXPECT_EQ(rig.publisher.RewardedShown().size(), 1u);
}

TEST(RewardedVideoBannerManager, AManagerThatGoesLetsGoOfTheViewAndItsWaiters) {
  OfferRig rig;
  auto& offer = rig.Offer("Event");
  int bought = 0;
  offer.onBuy.AddListener([&] { ++bought; });
  // Gems are given so that the purchase at the end could succeed if the button still reached the
  // manager.
  rig.GiveGems(10);
  Awaited awaited;
  auto task = AwaitOffer(awaited, rig.manager->ShowBannerWithResult(&offer));
  // From here on rig.manager points at a destroyed component; the test goes on with the view and
  // its buttons, which belong to other objects.
  rig.game.world.Destroy(rig.manager->object());
  rig.Settle();
  EXPECT_FALSE(rig.view->activeSelf()) << "its offer does not stay on screen";
  EXPECT_TRUE(task.IsDone()) << "the waiting routine is ended, not left hanging";
  // The routine ended without an answer, so the result is empty and not false.
  EXPECT_FALSE(awaited.result.has_value());
  rig.buy->Click();
  rig.close->Click();
  EXPECT_EQ(bought, 0) << "the run-long buttons no longer reach it";
}

}  // namespace

namespace {

// Lists the answers in the order the publisher returns its events. An event without a result
// becomes "?", so it still takes its place and a comparison fails visibly instead of coming out
// one entry short.
std::vector<std::string> PopupResults(const support::FakePublisher& publisher) {
  std::vector<std::string> results;
  for (const auto& event : publisher.EventsNamed("popupAction")) {
    auto result = event.Find("popupResult");
    results.push_back(result ? std::get<std::string>(*result) : "?");
  }
  return results;
}

TEST(RewardedVideoBannerManager, EachShowingReportsOneOpeningAndOneAnswerAndVideosOnlyWhileOneIsReady) {
  OfferRig rig;
  auto& offer = rig.Offer("Boost");
  rig.manager->ShowBanner(&offer);
  rig.video->Click();
  rig.Settle();
  rig.manager->ShowBanner(&offer);
  rig.close->Click();
  // Two showings give two pairs: an opening followed by the one answer that ended it.
  EXPECT_EQ(PopupResults(rig.publisher),
            (std::vector<std::string>{"popupOpen", "playRV", "popupOpen", "close"}));
  EXPECT_EQ(rig.publisher.EventsNamed("rvClicked").size(), 1u);
  EXPECT_EQ(rig.publisher.EventsNamed("rvWatched").size(), 1u);

  rig.publisher.SetRewardedReady(false);
  rig.manager->ShowBanner(&offer);
  rig.video->Click();
  rig.Settle();
  // The publisher keeps the events of the whole test, so a count still at 1 means that the last
  // click added nothing.
  EXPECT_EQ(rig.publisher.EventsNamed("rvClicked").size(), 1u) << "no video ready, no video report";
  EXPECT_EQ(rig.publisher.EventsNamed("rvFailed").size(), 0u);
  EXPECT_FALSE(rig.manager->IsBannerActive()) << "a video that cannot show fails at once";
}

}  // namespace
