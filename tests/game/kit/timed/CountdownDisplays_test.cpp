/*
 * Tests the countdown text, the displays that show it on a label and on a corner card, and a debug
 * timer that fires listed points in time. The display tests step the game in frames of 0.1 s and
 * read the label, so a countdown can be compared as a sequence of texts. A display counts on its
 * own or follows the start, pause, resume and end of a bound activator. A probe wired to
 * OnTimerEnd counts how often a countdown ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/framework/save/ISceneLeaveSignal.h"
#include "game/framework/timers/CornerTimersFeature.h"
#include "game/framework/timers/FeatureWorld.h"
#include "game/kit/activators/KitProbe.h"
#include "game/kit/timed/CancelableTimeActivator.h"
#include "game/kit/timed/CountdownText.h"
#include "game/kit/timed/Timer.h"
#include "game/kit/timed/UI_CornerTimer.h"
#include "game/kit/timed/UI_ReverseTimer.h"
#include "game/kit/timed/UI_Timer.h"

namespace {

using game::UI_Timer;
using kit_test::Probe;
using kit_test::Wire;

// Fractions are dropped, not rounded: 75.9 s is 1 min 15 s. 3725 s is 1 h 2 min 5 s, and a format
// without hours leaves the hour out, giving "02:05". A negative time loses its sign. In the format
// a backslash or single quotes mark literal text, and a single letter is not padded.
TEST(CountdownText, WholeSecondsInTheFormat) {
  struct Case {
    float seconds;
    const char* format;
    const char* text;
  };
  for (Case c : {Case{75.9f, "mm\\:ss", "01:15"}, Case{3725, "mm\\:ss", "02:05"},
                 Case{3725, "hh\\:mm\\:ss", "01:02:05"}, Case{0, "mm\\:ss", "00:00"},
                 Case{-3, "mm\\:ss", "00:03"}, Case{65, "m' min 's", "1 min 5"}}) {
    EXPECT_EQ(game::CountdownText(c.seconds, c.format), c.text) << c.seconds << " " << c.format;
  }
}

/// The leave signal of scene flow, raised by hand.
class FakeSceneLeave : public game::ISceneLeaveSignal {
 public:
  engine::Signal<> signal;
  engine::Signal<>& BeforeSceneLoadedSignal() override { return signal; }
};

/// The game's content and corner panel, a hand-raised shelter change and a display with a
/// label whose texts are recorded each frame.
class DisplayTest : public testing::Test {
 protected:
  DisplayTest() {
    // Timers are initialized before the corner panel, and the leave signal is bound before a test
    // makes a display, which listens to it.
    timers.Initialize();
    corner.Initialize();
    game.world.services.Bind<game::ISceneLeaveSignal>(&leave);
  }

  // Each call replaces label and ends, so after a second call they belong to the newer display.
  // With the defaults the display has no corner name and no activator and counts by itself.
  UI_Timer& MakeDisplay(const std::string& cornerName = "", game::CancelableTimeActivator* bound = nullptr) {
    engine::Object& object = game.world.CreateObject("display");
    label = &game.world.CreateObject("text", &object.transform()).AddComponent<engine::Label>();
    ends = &game.world.CreateObject("ends").AddComponent<Probe>();
    return object.AddComponent<UI_Timer>([&](UI_Timer& made) {
      made.text = label;
      made.cornerTimerName = cornerName;
      made.cancelableTimeActivator = bound;
      Wire(made.OnTimerEnd, *ends, "Hit");
    });
  }
  /// Steps in 0.1 s frames, noting each new label text.
  void Run(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, with halves going up. Run(1.05)
    // makes 11 frames, or 1.1 s, which carries a test just past a whole second.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
      game.Step(0.1f);
      if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    }
  }
  size_t CardCount() const { return corner.panel()->transform().childCount(); }

  support::FeatureWorld game;
  game::TimerFeature& timers = game.Make<game::TimerFeature>();
  game::CornerTimersFeature& corner = game.Make<game::CornerTimersFeature>();
  FakeSceneLeave leave;
  engine::Label* label = nullptr;
  Probe* ends = nullptr;
  std::vector<std::string> shown;
};

TEST_F(DisplayTest, CountsDownInWholeSecondsAndStopsItselfOnceWhenUnbound) {
  for (auto [start, texts] : {std::pair{3.0f, std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}},
                              std::pair{2.5f, std::vector<std::string>{"00:02", "00:01", "00:00"}}}) {
    UI_Timer& display = MakeDisplay();
    shown.clear();
    display.TimerToZero(start);
    // TimerToZero writes the first text before a frame runs, so it is noted by hand. Run adds a
    // text when it differs from the last one noted.
    shown.push_back(label->text);
    // Longer than both starts, so a text written after zero or a second end would be caught.
    Run(4);
    EXPECT_EQ(shown, texts) << start;
    EXPECT_EQ(ends->hits, 1) << start;
    EXPECT_FALSE(display.isTimerRunning);
  }
}

TEST_F(DisplayTest, ARestartReplacesTheCountdownAndAStopEndsIt) {
  UI_Timer& display = MakeDisplay();
  display.TimerToZero(10);
  Run(0.5);
  display.TimerToZero(5);
  // The first countdown was 0.5 s old at the restart. Had it survived, its next step would fall in
  // the middle of this run and disturb the label.
  Run(1.05);
  EXPECT_EQ(label->text, "00:04") << "one step per second from the second start";
  display.StopTimer();
  EXPECT_EQ(label->text, "00:00");
  Run(6);
  EXPECT_EQ(label->text, "00:00") << "a stopped countdown writes nothing more";
  EXPECT_EQ(ends->hits, 1) << "and does not end a second time";
}

TEST_F(DisplayTest, CornerTimerIsMadeOnceForANameOfTwoOrMoreCharactersAndRemovedAtTheStop) {
  UI_Timer& short_name = MakeDisplay("B");
  short_name.TimerToZero(3);
  EXPECT_EQ(CardCount(), 0u);

  UI_Timer& display = MakeDisplay("Boost");
  display.TimerToZero(30);
  // The second start reuses the card of the first and shows its own 20 s on it.
  display.TimerToZero(20);
  ASSERT_EQ(CardCount(), 1u);
  game::UI_CornerTimer* card = display.CornerTimer.Get();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->object().activeSelf()) << "shown by the countdown";
  EXPECT_EQ(card->timerText->text, "00:20");
  display.PauseTimer();
  Run(2);
  EXPECT_EQ(card->timerText->text, "00:20") << "the default pause text is not shown";
  display.ResumeTimer();
  EXPECT_EQ(card->timerText->text, "00:19") << "the second shown before the pause is spent";
  display.StopTimer();
  Run(0.1);
  EXPECT_EQ(CardCount(), 0u);
  EXPECT_FALSE(display.isTimerSpawned);
}

TEST_F(DisplayTest, AShelterChangeRemovesTheCardAlsoWhilePausedAndListensOnce) {
  UI_Timer& display = MakeDisplay("Celebrity");
  // Each round must drop the listener and add it again. If disabling kept it, the signal would
  // hold four listeners instead of one.
  for (int i = 0; i < 3; ++i) {
    display.SetEnabled(false);
    display.SetEnabled(true);
  }
  EXPECT_EQ(leave.signal.Count(), 1u);
  display.TimerToZero(30);
  display.PauseTimer();
  // The countdown is paused here, so the card has to go through the signal itself and not through
  // a step of the countdown.
  leave.signal.Raise();
  Run(0.1);
  EXPECT_EQ(CardCount(), 0u);
  EXPECT_FALSE(display.isTimerSpawned);
}

TEST_F(DisplayTest, BoundToACancellableCountdownItFollowsPauseResumeStartAndEnd) {
  auto& activator = game.world.CreateObject("bonus").AddComponent<game::CancelableTimeActivator>();
  UI_Timer& display = MakeDisplay("Boost", &activator);
  // The display is never started directly; the activator's start sets it going. After 21 frames,
  // 2.1 s, it has stepped from 10 to 8.
  activator.ActivateWithCoroutine(10.0f);
  Run(2.05);
  EXPECT_EQ(label->text, "00:08");
  activator.PauseTimer();
  EXPECT_TRUE(display.isPaused);
  // A start while paused ends both pauses: the display counts the new start down.
  activator.ActivateWithCoroutine(4.0f);
  EXPECT_FALSE(display.isPaused);
  Run(1.05);
  EXPECT_EQ(label->text, "00:03");
  // Together with the run before, this makes 4.2 s, just past the 4 s of the new start.
  Run(3.1);
  EXPECT_EQ(ends->hits, 1) << "stopped by the activator's end";
  EXPECT_EQ(CardCount(), 0u);
}

/// An offer whose bonus length the test sets.
class FakeOffer : public game::ITimedOffer {
 public:
  // The current length and the base length of 1 s differ, so the text after a restart tells which
  // one was used: 90 s shows as "01:30".
  float current = 0;
  float CalculateCurrentDuration() const override { return current; }
  float BaseTimerDuration() const override { return 1; }
};

TEST_F(DisplayTest, ReverseTimerRunsEveryFrameAndRestartsFromTheOffer) {
  engine::Object& object = game.world.CreateObject("reverse");
  auto* text = &game.world.CreateObject("text", &object.transform()).AddComponent<engine::Label>();
  auto& reverse = object.AddComponent<game::UI_ReverseTimer>([&](game::UI_ReverseTimer& made) {
    made.timerText = text;
    made.cornerTimerName = "Boost";
  });
  reverse.SetTime(2);
  EXPECT_EQ(CardCount(), 1u);
  // After 0.5 s, 1.5 s are left and the text already reads "00:01", since it is worked out anew
  // each frame. The next 16 frames reach 2.1 s, past the end.
  game.Step(0.1f, 5);
  EXPECT_EQ(text->text, "00:01");
  game.Step(0.1f, 16);
  EXPECT_FALSE(reverse.isTimerRunning);
  EXPECT_EQ(text->text, "00:00");
  EXPECT_EQ(CardCount(), 0u);

  auto offer = std::make_shared<FakeOffer>();
  offer->current = 90;
  reverse.RestartTimer(offer);
  EXPECT_TRUE(reverse.isTimerRunning);
  EXPECT_EQ(text->text, "01:30");
}

TEST(DebugTimer, PastPointsRunOnTheFirstFrameAndEachRunsOnce) {
  engine::World world;
  auto& probe = world.CreateObject("probe").AddComponent<Probe>();
  // The world is 1 s old before the timer exists. Points are measured on the world's clock and not
  // from the timer's creation, so the one at 0.5 s is due at once.
  kit_test::StepFor(world, 1);
  auto& timer = world.CreateObject("timer").AddComponent<game::Timer>([&](game::Timer& made) {
    made.TimePoints.resize(2);
    made.TimePoints[0].Sec = 0.5f;
    made.TimePoints[1].Sec = 2;
    Wire(made.TimePoints[0].Action, probe, "Hit");
    Wire(made.TimePoints[1].Action, probe, "Hit");
  });
  world.Step(0.02f);
  EXPECT_EQ(probe.hits, 1);
  // Brings the clock to about 1.92 s, short of the second point at 2 s; the 0.2 s after it cross
  // that point. The first point must not fire again in between.
  kit_test::StepFor(world, 0.9);
  EXPECT_EQ(probe.hits, 1);
  kit_test::StepFor(world, 0.2);
  EXPECT_EQ(probe.hits, 2);
  EXPECT_TRUE(timer.TimePoints[1].used);
}

}  // namespace
