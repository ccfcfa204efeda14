/*
 * Runs the ads service against a fake publisher that holds its answers until it is updated, so a
 * test can look at the game both while an ad is open and after it has closed. The fixture binds
 * the publisher, injects the service, hands the parameters to the check feature and only then
 * initialises the service. From there the tests edit the shared parameters, the saved text or the
 * publisher's readiness. They judge the result by the callbacks run, the ads the publisher was
 * asked to show and the world's time scale.
 */
#include "game/framework/ads/AdsFeature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/ads/InterstitialCheckFeature.h"
#include "game/framework/ads/SceneInterstitialsProvider.h"
#include "game/framework/timers/FeatureWorld.h"
#include "support/ExpectLog.h"
#include "support/FakePublisher.h"

namespace game {
namespace {

using Id = InterstitialParameterId;

// A name counts only if a whole piece between semicolons equals it, letter case included. A space
// after the semicolon therefore makes it a different name, while empty pieces do no harm. An id
// without a name, such as 40, is off.
TEST(InterstitialParametersTest, NamesAreMatchedExactlyBetweenSemicolons) {
  struct Case {
    std::string enabled;
    Id asked;
    bool on;
  };
  const std::vector<Case> cases = {
      {"InterstitialEnabled;InterstitialOnPopUpClose", Id::InterstitialOnPopUpClose, true},
      {"InterstitialEnabled;InterstitialOnPopUpClose", Id::InterstitialEnabled, true},
      {"InterstitialEnabled;InterstitialOnPopUpClose", Id::InterstitialOnPlayerIdle, false},
      {"InterstitialEnabled; InterstitialOnPopUpClose", Id::InterstitialOnPopUpClose, false},
      {"interstitialenabled", Id::InterstitialEnabled, false},
      {"InterstitialOnPopUpClose;", Id::InterstitialOnPopUpClose, true},
      {"InterstitialOnPopUpCloseX", Id::InterstitialOnPopUpClose, false},
      {";;InterstitialOnClearRoomPoint", Id::InterstitialOnClearRoomPoint, true},
      {"", Id::InterstitialEnabled, false},
      {"InterstitialEnabled", static_cast<Id>(40), false},
  };
  for (const Case& each : cases) {
    InterstitialParameters parameters;
    parameters.enabledParameters = each.enabled;
    EXPECT_EQ(parameters.IsParameterEnabled(each.asked), each.on)
        << each.enabled << " / " << static_cast<int>(each.asked);
  }
}

class AdsFeatureTest : public testing::Test {
 protected:
  AdsFeatureTest() {
    publisher.Setup();
    // Bound before Inject, which fills the service's dependencies from what is bound at that
    // moment.
    game.world.services.Bind<engine::IPublisher>(&publisher);
    game.world.services.Inject(&ads);
    parameters->enabledParameters = "InterstitialEnabled;InterstitialOnPopUpClose";
    checks.Initialize(parameters);
    ads.Initialize();
  }

  /// Lets the publisher answer what is pending.
  void Answer() { publisher.Update(0.1); }
  float TimeScale() const { return game.world.time.timeScale; }

  support::FeatureWorld game;
  support::FakePublisher publisher;
  // The check feature holds this same object, so a test can switch placements on and off by
  // editing the text, without initialising again.
  std::shared_ptr<InterstitialParameters> parameters = std::make_shared<InterstitialParameters>();
  // Members are built in the order they are declared, so the world above must come before the
  // features made in it.
  InterstitialCheckFeature& checks = game.Make<InterstitialCheckFeature>();
  TimeScaleFeature& speed = game.Make<TimeScaleFeature>();
  AdsFeature& ads = game.Make<AdsFeature>();
};

TEST_F(AdsFeatureTest, InterstitialNeedsTheGlobalSwitchAndItsPlacementAndStopsTimeUntilItCloses) {
  int continued = 0;
  ads.ShowInterstitialIfUnlocked(Id::InterstitialOnPopUpClose, "Popup_Shop", [&] { ++continued; });
  EXPECT_EQ(publisher.InterstitialsShown(), (std::vector<std::string>{"Popup_Shop"}));
  EXPECT_EQ(TimeScale(), 0);
  // The callback has to wait for the ad to close; running it now would let the game go on
  // underneath the ad.
  EXPECT_EQ(continued, 0);
  Answer();
  EXPECT_EQ(TimeScale(), 1);
  // The fixed step must be back at its usual 0.02 too, not only the time scale.
  EXPECT_FLOAT_EQ(game.world.time.fixedDeltaTime, 0.02f);
  EXPECT_EQ(continued, 1);

  // A placement that is off, or the global switch off: nothing shown, the game goes on at once.
  ads.ShowInterstitialIfUnlocked(Id::InterstitialOnStaffHire, "StaffHire", [&] { ++continued; });
  parameters->enabledParameters = "InterstitialOnPopUpClose";
  ads.ShowInterstitialIfUnlocked(Id::InterstitialOnPopUpClose, "Popup_Shop", [&] { ++continued; });
  // Refused like the call before, but without a callback, which must be allowed. The count of 3 is
  // made up of one ad that closed and two refusals that had something to call.
  ads.ShowInterstitialIfUnlocked(Id::InterstitialOnPopUpClose, "Popup_Shop");
  EXPECT_EQ(continued, 3);
  EXPECT_EQ(publisher.InterstitialsShown().size(), 1u);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(AdsFeatureTest, RemovedAdsHoldForGoodWhileRewardedVideosStay) {
  ads.GrantNoAds();
  // The purchase is written to the general save at once, as the text that a later run reads back.
  EXPECT_EQ(*game.saves.LoadText("IsNoAds", SaveFileVariant::General), "True");
  int continued = 0;
  ads.ShowInterstitialIfUnlocked(Id::InterstitialOnPopUpClose, "Popup_Shop", [&] { ++continued; });
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(publisher.InterstitialsShown().empty());
  EXPECT_TRUE(ads.IsRvAvailable());

  // The next run reads it back, in any letter case.
  const std::vector<std::pair<std::string, bool>> stored = {
      {"True", true}, {"true", true}, {" TRUE ", true}, {"False", false}, {"yes", false}, {"1", false}};
  for (const auto& [text, noAds] : stored) {
    game.saves.SaveText(text, "IsNoAds", SaveFileVariant::General);
    // Each text needs a fresh service, because the saved value is read during Initialize. Spaces
    // around the word and its letter case are ignored, but "yes" and "1" do not count as true.
    AdsFeature next;
    game.world.services.Inject(&next);
    next.Initialize();
    EXPECT_EQ(next.IsNoAds, noAds) << text;
  }
}

TEST_F(AdsFeatureTest, RewardedVideoStopsTimeAndReportsItsResult) {
  std::vector<bool> results;
  // Queued results are used up in order: the first video is reported as watched, the second as not
  // watched.
  publisher.QueueRewarded({true, 1});
  publisher.QueueRewarded({false, 1});
  ads.PlayRewardedVideo([&](bool watched) { results.push_back(watched); }, "SpeedBoost");
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(results.empty());
  Answer();
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Info, "RV watched result: True"));

  ads.PlayRewardedVideo([&](bool watched) { results.push_back(watched); }, "SpeedBoost");
  Answer();
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Info, "RV watched result: False"));

  publisher.SetRewardedReady(false);
  EXPECT_FALSE(ads.IsRvAvailable());
  // With no video ready the result is false at once, without waiting for an answer. The publisher
  // is not asked, so its list stays at two, and time is not stopped.
  ads.PlayRewardedVideo([&](bool watched) { results.push_back(watched); }, "SpeedBoost");
  EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(publisher.RewardedShown().size(), 2u);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(AdsFeatureTest, RewardedVideoEndingInsideAPausingPopupRestartsTime) {
  speed.ChangeTimeScale(0);  // a pausing popup is open
  bool watched = false;
  ads.PlayRewardedVideo([&](bool result) { watched = result; }, "DailyReward");
  Answer();
  EXPECT_TRUE(watched);
  // The end of the video sets the scale to 1; it does not bring back the 0 that was in force when
  // the video began.
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(AdsFeatureTest, DeveloperBypassSkipsVideosOnlyInDevelopmentBuilds) {
  publisher.SetRewardedReady(false);
  // The bypass does nothing by itself: the first request below still fails. Only together with
  // developmentBuild does a request report a watched video, and the publisher is not involved in
  // either case.
  ads.DebugOffRV(true);
  EXPECT_FALSE(ads.IsRvAvailable());
  std::vector<bool> results;
  ads.PlayRewardedVideo([&](bool watched) { results.push_back(watched); }, "Shop");
  ads.developmentBuild = true;
  EXPECT_TRUE(ads.IsRvAvailable());
  ads.PlayRewardedVideo([&](bool watched) { results.push_back(watched); }, "Shop");
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_TRUE(publisher.RewardedShown().empty());
}

TEST_F(AdsFeatureTest, AnswerArrivingAfterTheServiceIsGoneCallsNothing) {
  bool called = false;
  ads.PlayRewardedVideo([&](bool) { called = true; }, "Shop");
  ads.ShowInterstitialIfUnlocked(Id::InterstitialOnPopUpClose, "Popup_Shop", [&] { called = true; });
  // Both answers are still pending at this point. The publisher works them off afterwards, as its
  // count of 0 shows, but neither callback may run, since what it refers to may be gone once the
  // service is disposed of.
  ads.Dispose();
  Answer();
  EXPECT_FALSE(called);
  EXPECT_EQ(publisher.Pending(), 0);
}

TEST_F(AdsFeatureTest, AuthoredParametersHoldTheGlobalSwitchAndTheIdlePlacement) {
  // Loads the stored asset instead of the fixture's parameters, so an edit that drops one of these
  // names from it fails here.
  auto authored = game.assets.Load<InterstitialParameters>("Configs/InterstitialParameters");
  ASSERT_NE(authored, nullptr);
  EXPECT_TRUE(authored->IsParameterEnabled(Id::InterstitialEnabled));
  EXPECT_TRUE(authored->IsParameterEnabled(Id::InterstitialOnPlayerIdle));
  EXPECT_TRUE(authored->IsParameterEnabled(Id::InterstitialOnPopUpClose));
}

TEST_F(AdsFeatureTest, SceneProviderAsksForItsPlacementAtTheGivenOrDefaultLocation) {
  auto& provider = game.world.CreateObject("Exit").AddComponent<SceneInterstitialsProvider>(
      [](SceneInterstitialsProvider& each) {
        each.interstitialID = Id::InterstitialOnPopUpClose;
        each.defaultLocation = "Exit door";
      });
  provider.ActivateInterstitial();
  // Closes the first ad before the second is asked for, so the two requests do not overlap.
  Answer();
  provider.ActivateInterstitial("Back door");
  Answer();
  EXPECT_EQ(publisher.InterstitialsShown(), (std::vector<std::string>{"Exit door", "Back door"}));
}

TEST_F(AdsFeatureTest, MissingParametersSwitchEveryPlacementOff) {
  InterstitialCheckFeature bare;
  // A null configuration is accepted and read as "off". As the global switch is then off as well,
  // no interstitial can pass the check.
  bare.Initialize(nullptr);
  EXPECT_FALSE(bare.GetBoolParameter(Id::InterstitialEnabled));
}

}  // namespace
}  // namespace game
