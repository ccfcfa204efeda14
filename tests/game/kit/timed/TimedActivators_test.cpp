/*
 * Tests activators that run a start list, wait, and run an end list, and the savers that carry the
 * time left into a later run. TimedActivator has a stateful form that ignores a second start, and
 * routine forms that run side by side. CancelableTimeActivator keeps one countdown, which a new
 * start replaces and which can be paused or cancelled. Probes count the starts and ends while
 * StepFor moves the world. The saver tests pass just the saved text on to a fresh world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/framework/timers/FeatureWorld.h"
#include "game/kit/activators/KitProbe.h"
#include "game/kit/timed/CancelableTimeActivator.h"
#include "game/kit/timed/TimedActivator.h"
#include "game/kit/timed/TimerSavers.h"
#include "support/ExpectLog.h"

namespace {

using game::CancelableTimeActivator;
using game::TimedActivator;
using kit_test::Probe;
using kit_test::StepFor;
using kit_test::Wire;

/// An activator of type T on its own object, with its start and end lists counted.
template <typename T>
struct Rig {
  // The world and both probes are declared before the timer, because its setup callback wires them
  // while the timer is being created.
  engine::World world;
  Probe* starts = &world.CreateObject("starts").AddComponent<Probe>();
  Probe* ends = &world.CreateObject("ends").AddComponent<Probe>();
  T* timer = &world.CreateObject("timer").AddComponent<T>([this](T& made) {
    Wire(made.OnStart, *starts, "Hit");
    Wire(made.OnEnd, *ends, "Hit");
  });
};

TEST(TimedActivator, EndsOnceInRealTimeShortenedOnlyWhenTheGameRunsFaster) {
  struct Case {
    float timeScale;
    double realSeconds;
  };
  // The wait acts like the duration divided by the time scale, but never by less than 1. At scale
  // 2, 5 s take 2.5 s; at scale 0 they still take 5 s, where a game-time wait would never end.
  for (Case c : {Case{1, 5}, Case{2, 2.5}, Case{0, 5}}) {
    Rig<TimedActivator> rig;
    rig.world.time.timeScale = c.timeScale;
    std::vector<float> started;
    rig.timer->onStart.Add([&](float time) { started.push_back(time); });
    rig.timer->activate(5);
    StepFor(rig.world, 1);
    rig.timer->Activae(5);  // ignored while running
    EXPECT_TRUE(rig.timer->IsActive);
    // Takes off the second already stepped and stops 0.1 s before the end; the next 0.2 s cross
    // it. At scale 2 the checks fall at 2.4 s and 2.6 s.
    StepFor(rig.world, c.realSeconds - 1 - 0.1);
    EXPECT_EQ(rig.ends->hits, 0) << "scale " << c.timeScale;
    StepFor(rig.world, 0.2);
    EXPECT_EQ(rig.ends->hits, 1) << "scale " << c.timeScale;
    EXPECT_EQ(rig.starts->hits, 1);
    EXPECT_EQ(started, std::vector<float>{5});
    EXPECT_FALSE(rig.timer->IsActive);
  }
}

TEST(TimedActivator, AnEndListenerMayStartItAgainAndRemainingTimeIsBounded) {
  Rig<TimedActivator> rig;
  int restarts = 0;
  rig.timer->OnEnd.AddListener([&] {
    // Restarts on the first end alone; otherwise the timer would go on for ever. The active flag
    // must be settled before the end list runs, or this start would be ignored as one made while
    // running.
    if (restarts++ == 0) rig.timer->activate(2);
  });
  rig.timer->activate(1);
  StepFor(rig.world, 0.5);
  EXPECT_NEAR(rig.timer->remainingTime(), 0.5f, 0.05f);
  StepFor(rig.world, 0.6);
  EXPECT_TRUE(rig.timer->IsActive) << "restarted from its own end";
  StepFor(rig.world, 2.1);
  EXPECT_EQ(rig.ends->hits, 2);
  // An idle timer reports zero, not a negative time, however long ago it ended.
  EXPECT_EQ(rig.timer->remainingTime(), 0.0f);
}

TEST(TimedActivator, RoutineFormsRunInGameTimeSideBySideAndNeedAConfigForTheConfiguredOne) {
  Rig<TimedActivator> rig;
  // The expected error is announced before the call that logs it. Without a config that call
  // reports and stops, so the start list stays untouched.
  support::ExpectLog::Error("activated with config but config is null");
  rig.timer->ActivateByConfig();
  EXPECT_EQ(rig.starts->hits, 0);

  rig.timer->config = std::make_shared<game::TimerConfig>();
  rig.timer->config->Duration = 2;
  rig.timer->ActivateByConfig();
  rig.timer->ActivateWithCoroutine(2);
  // Both routines run at once and each raises its own start and end, unlike activate, which lets
  // one run at a time.
  EXPECT_EQ(rig.starts->hits, 2);
  EXPECT_FALSE(rig.timer->IsActive) << "the routine forms keep no state";
  rig.world.time.timeScale = 0;
  StepFor(rig.world, 5);
  EXPECT_EQ(rig.ends->hits, 0) << "game time stands still";
  rig.world.time.timeScale = 1;
  StepFor(rig.world, 2.1);
  EXPECT_EQ(rig.ends->hits, 2);
}

TEST(CancelableTimeActivator, CancelRaisesNothingAndARestartRunsOneCountdown) {
  Rig<CancelableTimeActivator> rig;
  rig.timer->ActivateWithCoroutine(10.0f);
  StepFor(rig.world, 3);
  rig.timer->Cancel();
  // Passes the moment at which the cancelled countdown would have ended, 7 s after the cancel.
  StepFor(rig.world, 10);
  EXPECT_EQ(rig.starts->hits, 1);
  EXPECT_EQ(rig.ends->hits, 0);

  rig.timer->ActivateWithCoroutine(4);
  StepFor(rig.world, 2);
  rig.timer->ActivateWithDefaultDuration();
  // Changing the default affects later starts. The running countdown keeps the 60 s it began with,
  // which the checks at 59 s and 60.1 s show.
  rig.timer->SetDefaultDuration(3);
  StepFor(rig.world, 59);
  EXPECT_EQ(rig.ends->hits, 0) << "the restart dropped the 4 s countdown";
  StepFor(rig.world, 1.1);
  EXPECT_EQ(rig.ends->hits, 1);
}

TEST(CancelableTimeActivator, PauseRulesAndResume) {
  Rig<CancelableTimeActivator> rig;
  Probe* pauses = &rig.world.CreateObject("pauses").AddComponent<Probe>();
  Wire(rig.timer->OnPause, *pauses, "Hit");
  rig.timer->isStoppableOnlyByTime = true;
  rig.timer->ActivateWithCoroutine(60.0f);
  StepFor(rig.world, 20);
  // With isStoppableOnlyByTime set, a pause depends on the time left: refused at 40 s, accepted at
  // 20 s. The test leaves open where between them the limit lies.
  rig.timer->PauseTimer();  // 40 s left: refused
  EXPECT_FALSE(rig.timer->isPaused);
  rig.timer->ResumeTimer();  // running: nothing
  StepFor(rig.world, 20);
  rig.timer->PauseTimer();  // 20 s left
  rig.timer->PauseTimer();
  EXPECT_TRUE(rig.timer->isPaused);
  EXPECT_EQ(pauses->hits, 1);
  EXPECT_NEAR(rig.timer->pausedRemainingTime, 20, 0.05);
  // Longer than the 20 s left, so a countdown that went on during the pause would end here.
  StepFor(rig.world, 30);
  EXPECT_EQ(rig.ends->hits, 0);
  rig.timer->ResumeTimer();
  EXPECT_EQ(rig.starts->hits, 2) << "a resume starts the list again";
  StepFor(rig.world, 19.9);
  EXPECT_EQ(rig.ends->hits, 0);
  StepFor(rig.world, 0.2);
  EXPECT_EQ(rig.ends->hits, 1);
}

TEST(CancelableTimeActivator, NeverTwoCountdowns) {
  // A restart made by an end listener is the running countdown and can be cancelled.
  {
    Rig<CancelableTimeActivator> rig;
    bool restarted = false;
    rig.timer->OnEnd.AddListener([&] {
      // std::exchange returns the old value, so the first end restarts the countdown and later
      // ones do not.
      if (!std::exchange(restarted, true)) rig.timer->ActivateWithCoroutine(5.0f);
    });
    rig.timer->ActivateWithCoroutine(1.0f);
    StepFor(rig.world, 1.1);
    EXPECT_TRUE(rig.timer->IsRunning());
    rig.timer->Cancel();
    // Without the cancel, the 5 s restart would end in this span and make the count 2.
    StepFor(rig.world, 6);
    EXPECT_EQ(rig.ends->hits, 1);
  }
  // A start while paused ends the pause, so a later resume starts nothing.
  {
    Rig<CancelableTimeActivator> rig;
    rig.timer->ActivateWithCoroutine(10.0f);
    StepFor(rig.world, 1);
    rig.timer->PauseTimer();
    rig.timer->ActivateWithCoroutine(3.0f);
    EXPECT_FALSE(rig.timer->isPaused);
    // The pause left 9 s over. If the new start had not ended it, this resume would bring those 9
    // s back as a second countdown, and the last check would count another end.
    rig.timer->ResumeTimer();
    StepFor(rig.world, 3.1);
    EXPECT_EQ(rig.ends->hits, 1);
    StepFor(rig.world, 10);
    EXPECT_EQ(rig.ends->hits, 1);
  }
}

/// Savers over the save texts in memory, each on the object of the activator it keeps.
struct SaverRig {
  engine::World world;
  support::MemorySaveTexts saves;
  // The save feature is bound before Make adds a saver that works with it.
  SaverRig() { world.services.Bind<game::ISaveFeature>(&saves); }

  template <typename Saver, typename Timer>
  std::pair<Timer*, Saver*> Make() {
    engine::Object& object = world.CreateObject("timer");
    // The timer is added first, so it is already on the object when its saver is created.
    Timer* timer = &object.AddComponent<Timer>();
    Saver* saver = &object.AddComponent<Saver>([](Saver& made) { made.Key = "Bonus"; });
    return {timer, saver};
  }
  std::string Saved() { return saves.values[{game::SaveFileVariant::FlopHouseSpecific, "Bonus"}]; }
};

TEST(CancelableTimerSaver, SavesWhatIsLeftRunningPausedOrCancelledAndLoadRestarts) {
  SaverRig rig;
  auto [timer, saver] = rig.Make<game::CancelableTimerSaver, CancelableTimeActivator>();
  timer->ActivateWithCoroutine(20.0f);
  StepFor(rig.world, 7.5);
  saver->Save();
  EXPECT_EQ(rig.Saved(), "12.5");
  timer->PauseTimer();
  StepFor(rig.world, 5);
  saver->Save();
  EXPECT_EQ(rig.Saved(), "12.5") << "a pause keeps the time it had";
  // Resumed first, so that the cancel meets a running countdown.
  timer->ResumeTimer();
  timer->Cancel();
  saver->Save();
  EXPECT_EQ(rig.Saved(), "0") << "a cancelled countdown is not restarted on load";

  // Text that is not a number is treated like zero: nothing is started.
  for (auto [text, runs] : {std::pair{"12.5", true}, std::pair{"0", false}, std::pair{"junk", false}}) {
    SaverRig next;
    next.saves.values[{game::SaveFileVariant::FlopHouseSpecific, "Bonus"}] = text;
    auto [loaded, loader] = next.Make<game::CancelableTimerSaver, CancelableTimeActivator>();
    loader->Load();
    EXPECT_EQ(loaded->IsRunning(), runs) << text;
    if (runs) {
      // A loaded countdown is a new one whose whole length is the time that was left, 12.5 s, not
      // the original 20 s.
      EXPECT_FLOAT_EQ(loaded->EndTime - loaded->StartTime, 12.5f);
    }
  }
}

TEST(TimerSaver, KeepsTheRemainingSecondsOfATimedActivator) {
  SaverRig rig;
  auto [timer, saver] = rig.Make<game::TimerSaver, TimedActivator>();
  timer->activate(10);
  StepFor(rig.world, 4);
  saver->Save();
  // 10 s less the 4 s stepped; a whole number is stored without decimals.
  EXPECT_EQ(rig.Saved(), "6");

  SaverRig next;
  next.saves.values[{game::SaveFileVariant::FlopHouseSpecific, "Bonus"}] = "6";
  auto [loaded, loader] = next.Make<game::TimerSaver, TimedActivator>();
  loader->Load();
  EXPECT_TRUE(loaded->IsActive);
  EXPECT_FLOAT_EQ(loaded->EndTime - loaded->StartTime, 6);
}

}  // namespace
