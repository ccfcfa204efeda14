/*
 * Tests the idle warning: when it appears, what counts as activity and how dismissing it leads
 * through an interstitial back to running time. The fixture builds the ads service and its checks
 * on a fake publisher, then initialises the idle feature on top. Idle time is measured in game
 * time, so whatever sets the time scale to 0 also stops the idle clock. The tests feed input, step
 * the world in quarter seconds and read the flag, the warning's visibility and the time scale.
 */
#include "game/framework/ads/AfkFeature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/ads/AfkWarningController.h"
#include "game/framework/ads/IPopupActionAnalytics.h"
#include "game/framework/ads/InterstitialCheckFeature.h"
#include "game/framework/timers/FeatureWorld.h"
#include "support/ExpectLog.h"
#include "support/FakePublisher.h"

namespace game {
namespace {

/// Keeps the popup actions reported.
class PopupActionLog : public IPopupActionAnalytics {
 public:
  // Joins the four arguments with bars, so that a single comparison checks their values and their
  // order.
  void LogPopupAction(const std::string& popupName, const std::string& result, const std::string& entryPoint,
                      const std::string& openType) override {
    lines.push_back(popupName + "|" + result + "|" + entryPoint + "|" + openType);
  }
  std::vector<std::string> lines;
};

class AfkFeatureTest : public testing::Test {
 protected:
  AfkFeatureTest() {
    publisher.Setup();
    game.world.services.Bind<engine::IPublisher>(&publisher);
    game.world.services.Bind<IPopupActionAnalytics>(&analytics);
    game.world.services.Inject(&ads);
    parameters->enabledParameters = "InterstitialEnabled;InterstitialOnPlayerIdle";
    checks.Initialize(parameters);
    ads.Initialize();
    afk.Initialize();
  }

  /// Steps `seconds` of real time in quarter seconds.
  void Play(float seconds) { game.Step(0.25f, static_cast<int>(seconds * 4)); }
  // A warning that does not exist counts as not shown, so the tests need no null check of their
  // own.
  bool WarningShown() const { return afk.warning() != nullptr && afk.warning()->activeSelf(); }
  float TimeScale() const { return game.world.time.timeScale; }

  support::FeatureWorld game;
  // Refers to a system inside the world, so `game` has to be declared above it.
  engine::Input& input = game.world.GetSystem<engine::Input>();
  support::FakePublisher publisher;
  PopupActionLog analytics;
  std::shared_ptr<InterstitialParameters> parameters = std::make_shared<InterstitialParameters>();
  InterstitialCheckFeature& checks = game.Make<InterstitialCheckFeature>();
  TimeScaleFeature& speed = game.Make<TimeScaleFeature>();
  AdsFeature& ads = game.Make<AdsFeature>();
  AfkFeature& afk = game.Make<AfkFeature>();
};

TEST_F(AfkFeatureTest, WarningStartsHiddenInTheTopLayerAndComesOnceAfterAMinuteWithoutTouches) {
  ASSERT_NE(afk.warning(), nullptr);
  EXPECT_EQ(afk.warning()->transform().parent(), game.Layer(UI_Priority::VeryHigh));
  EXPECT_FALSE(WarningShown());

  // 59.5 seconds are 238 steps and stay under the minute; the three steps that follow bring it to
  // 60.25.
  Play(59.5f);
  EXPECT_FALSE(WarningShown());
  Play(0.75f);
  EXPECT_TRUE(WarningShown());
  EXPECT_TRUE(afk.IsAFK);
  EXPECT_EQ(TimeScale(), 0);

  // Game time stands still now, so the idle time does not grow and nothing more happens.
  double shownAt = game.world.time.time;
  Play(120);
  EXPECT_EQ(game.world.time.time, shownAt);
  EXPECT_TRUE(WarningShown());
}

TEST_F(AfkFeatureTest, HeldTouchesMouseAndKeySteeringCountAsActivityButATapDoesNot) {
  struct Case {
    std::string what;
    std::function<void()> begin;
    std::function<void()> end;
    bool active;
  };
  const std::vector<Case> cases = {
      {"finger held still",
       [&] {
         input.Press({500, 900}, 1);
       },
       [&] { input.Release(1); }, true},
      {"mouse held",
       [&] {
         input.Press({500, 900}, 0);
       },
       [&] { input.Release(0); }, true},
      {"steering key held", [&] { input.KeyDown("W"); }, [&] { input.KeyUp("W"); }, true},
      {"unrelated key held", [&] { input.KeyDown("Space"); }, [&] { input.KeyUp("Space"); }, false},
  };
  for (const Case& each : cases) {
    // The case before may have left the flag set and time at 0, and with time stopped the idle
    // clock could not run in this one.
    afk.ResetAfk();
    speed.ResetTimeScale();
    each.begin();
    // Longer than the limit, so the flag stays off only if the held input kept refreshing the
    // clock.
    Play(61);
    EXPECT_EQ(afk.IsAFK, !each.active) << each.what;
    each.end();
    game.Step(0.25f);
  }

  // Taps that only begin and end in consecutive frames never refresh the clock.
  afk.ResetAfk();
  speed.ResetTimeScale();
  // Thirty taps two seconds apart fill the whole minute, so a tap that refreshed the clock midway
  // would keep the flag from being set.
  for (int i = 0; i < 30; ++i) {
    input.Press({100, 100}, 1);
    input.Release({100, 100}, 1);
    Play(2);
  }
  EXPECT_TRUE(afk.IsAFK);
}

TEST_F(AfkFeatureTest, TouchClearsTheIdleFlagWithoutRestartingTime) {
  Play(61);
  ASSERT_TRUE(afk.IsAFK);
  input.Press({500, 900}, 1);
  // Two steps, because a touch counts only once it is held beyond the frame in which it began.
  game.Step(0.25f, 2);
  EXPECT_FALSE(afk.IsAFK);
  // Activity clears the flag but leaves time stopped; it is dismissing the warning that starts it
  // again.
  EXPECT_EQ(TimeScale(), 0);
  input.Release(1);
}

TEST_F(AfkFeatureTest, EitherButtonDismissesReportsAndRestartsTheClockAfterTheInterstitial) {
  for (const char* buttonPath : {"Zone", "Card/Continue"}) {
    // The publisher then needs two updates to close the interstitial, which leaves room to check
    // that time is still stopped after the click.
    publisher.SetInterstitialDelay(2);
    Play(61);
    ASSERT_TRUE(WarningShown());
    game.Step(0.25f);  // the warning's buttons are bound once it has started

    engine::Object* warning = afk.warning();
    engine::Object* button = nullptr;
    // "Zone" is a direct child of the warning, while "Continue" sits one level deeper, under
    // "Card".
    for (engine::Transform* child : warning->transform().children()) {
      if (child->object().name == "Zone" && std::string(buttonPath) == "Zone") button = &child->object();
      if (child->object().name == "Card") {
        for (engine::Transform* inner : child->children())
          if (inner->object().name == "Continue" && std::string(buttonPath) != "Zone")
            button = &inner->object();
      }
    }
    ASSERT_NE(button, nullptr) << buttonPath;
    button->GetComponent<engine::Button>()->Click();

    EXPECT_FALSE(WarningShown());
    EXPECT_FALSE(afk.IsAFK);
    // The space after "clicked" is part of the reported text and has to match.
    EXPECT_EQ(analytics.lines.back(), "AFK Warning|AFK Warning clicked |Main_UI|-");
    EXPECT_EQ(publisher.InterstitialsShown().back(), "AFK warning");
    EXPECT_EQ(TimeScale(), 0);  // under the interstitial

    publisher.Update(0.1);
    publisher.Update(0.1);
    EXPECT_EQ(TimeScale(), 1);
    double resumedAt = game.world.time.time;
    // The idle clock starts anew at the moment time resumes, so the 30 seconds below stay within
    // the minute.
    EXPECT_EQ(afk.lastMovementTime, resumedAt);
    Play(30);
    EXPECT_FALSE(WarningShown());
  }
  // One line for each of the two buttons: a click is reported once.
  EXPECT_EQ(analytics.lines.size(), 2u);
}

TEST_F(AfkFeatureTest, PausingAndResumingThroughTheGuard) {
  afk.ActivateAfk();
  EXPECT_TRUE(afk.IsAFK);
  EXPECT_EQ(TimeScale(), 0);
  Play(100);
  EXPECT_FALSE(WarningShown());  // a pause is not idleness: game time is stopped
  afk.DeactivateAfk();
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(afk.IsAFK);
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Info, "Afk deactivated"));

  afk.OffAfk();
  // Five times the limit, with time running, so only the switched-off feature explains the missing
  // warning.
  Play(300);
  EXPECT_FALSE(WarningShown());
  EXPECT_FALSE(afk.IsAFK);
}

}  // namespace
}  // namespace game
