/*
 * Covers the timer registry, the two kinds of timer it creates, and the date questions it answers
 * from saved texts. Time comes from two separate sources: timers count the seconds passed to the
 * update calls, while stored starts, day changes and the time to midnight read a clock set by
 * hand. A test that needs both must move both. The save texts are held in memory, so tests plant
 * stored values and read back what was written.
 */
#include "game/framework/timers/TimerFeature.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/timers/BasicTimer.h"
#include "game/framework/timers/DateText.h"
#include "game/framework/timers/FeatureWorld.h"
#include "game/framework/timers/SpecialOfferTimer.h"
#include "game/framework/timers/TimeScaleFeature.h"
#include "game/framework/timers/TimerFactory.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

constexpr engine::Ticks kHour = 3600 * engine::kTicksPerSecond;

/// 2024-05-01 00:00:00 UTC.
const engine::Ticks kMay1 = *DateText::ParseDate("2024-05-01");

class TimerFeatureTest : public testing::Test {
 protected:
  TimerFeatureTest() {
    // Noon UTC with no local offset is the starting point of each test that does not set the clock
    // itself.
    game.clock->Set(kMay1 + 12 * kHour);
    timers.Initialize();
  }

  /// Counts what a timer raises.
  struct Journal {
    // The handlers hold a pointer to this journal, so it must stay in place for as long as the
    // watched timer can raise events.
    std::vector<std::string> lines;
    void Watch(BasicTimer& timer) {
      timer.OnStart.Add([this] { lines.push_back("start"); });
      timer.OnStop.Add([this] { lines.push_back("stop"); });
      // The time left is cut to whole seconds, so 0.75 s left is written as "tick 0".
      timer.OnTick.Add(
          [this](float left) { lines.push_back("tick " + std::to_string(static_cast<int>(left))); });
    }
  };

  support::FeatureWorld game;
  TimerFeature& timers = game.Make<TimerFeature>();
};

TEST_F(TimerFeatureTest, RegistryKeepsTheFirstTimerOfAnIdAndIgnoresUnknownIds) {
  timers.AddTimer(TimerType::Simple, "bonus", 30);
  auto first = timers.GetTimer("bonus");
  // Neither the kind nor the duration of a second registration counts: the timer stays a 30-second
  // one running on game time.
  timers.AddTimer(TimerType::SpecialOffer, "bonus", 90);
  EXPECT_EQ(timers.GetTimer("bonus"), first);
  EXPECT_EQ(first->Duration(), 30);
  EXPECT_FALSE(first->IsUnscaledUpdate);

  EXPECT_EQ(timers.GetTimer("missing"), nullptr);
  timers.StartTimer("missing");
  timers.StopTimer("missing");
  // Unknown ids read as 0 and do not throw, so zero time left does not prove that a timer exists.
  EXPECT_EQ(timers.GetElapsedTime("missing"), 0);
  EXPECT_EQ(timers.GetTimeRemaining("missing"), 0);

  // A removed timer is unregistered but not stopped, and stays usable by whoever holds it.
  timers.StartTimer("bonus");
  timers.RemoveTimer("bonus");
  EXPECT_EQ(timers.GetTimer("bonus"), nullptr);
  EXPECT_TRUE(first->IsRunning());
}

TEST_F(TimerFeatureTest, SimpleTimerCountsOnlyWhileRunningAndStopsWhenItRunsOut) {
  timers.AddTimer(TimerType::Simple, "short", 1);
  auto timer = timers.GetTimer("short");
  Journal journal;
  journal.Watch(*timer);

  timers.UpdateTimers(0.5f);  // not started: nothing counted
  EXPECT_EQ(timer->ElapsedTime(), 0);
  timers.StartTimer("short");
  timers.UpdateTimers(0.25f);
  EXPECT_FLOAT_EQ(timers.GetTimeRemaining("short"), 0.75f);
  // Overshoots the end by 1.25 s. The time left is held at 0 instead of going negative.
  timers.UpdateTimers(2.0f);
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_EQ(timer->TimeRemaining(), 0);
  // The first "tick 0" is the 0.75 s left after the first update and the second is the real end.
  // The last tick is raised before the stop.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start", "tick 0", "tick 0", "stop"}));

  // Starting again does not reset the count: it stops on its next tick.
  journal.lines.clear();
  // The elapsed time is still the full second, so even a tick of 0.01 s finds the period over.
  timer->Start();
  timers.UpdateTimers(0.01f);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start", "tick 0", "stop"}));
}

TEST_F(TimerFeatureTest, ZeroSecondTimerTicksZeroAndStopsOnItsFirstCountedTick) {
  timers.AddTimer(TimerType::Simple, "zero", 0);
  Journal journal;
  journal.Watch(*timers.GetTimer("zero"));
  timers.StartTimer("zero");
  // Even an update of no length counts, because 0 elapsed seconds already reach a duration of 0.
  timers.UpdateTimers(0.0f);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start", "tick 0", "stop"}));
}

// Simple timers count scaled game time and special offers count real time, so a paused game must
// not prolong an offer.
TEST_F(TimerFeatureTest, GameTimeTimersStandStillAtTimeScaleZeroWhileOfferTimersGoOnInRealTime) {
  auto& speed = game.Make<TimeScaleFeature>();
  timers.AddTimer(TimerType::Simple, "game", 100);
  timers.AddTimer(TimerType::SpecialOffer, "offer", 100);
  timers.StartTimer("game");
  timers.StartTimer("offer");

  game.Step(0.25f, 4);  // a second of play
  EXPECT_NEAR(timers.GetElapsedTime("game"), 1.0f, 1e-4);
  EXPECT_NEAR(timers.GetElapsedTime("offer"), 1.0f, 1e-4);

  speed.ChangeTimeScale(0);
  // Eight frames of 0.25 s are 2 real seconds. At scale 0 the simple timer stays at 1 s while the
  // offer goes from 1 to 3.
  game.Step(0.25f, 8);
  EXPECT_NEAR(timers.GetElapsedTime("game"), 1.0f, 1e-4);
  EXPECT_NEAR(timers.GetElapsedTime("offer"), 3.0f, 1e-4);  // in 0.1 s steps of real time
}

TEST_F(TimerFeatureTest, UnknownTimerKindIsRefusedAndNothingIsRegistered) {
  try {
    // The cast makes a value outside the named kinds. The error must come before the id is
    // registered, as the last check shows.
    timers.AddTimer(static_cast<TimerType>(7), "odd", 1);
    FAIL() << "no error raised";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Unknown timer type: 7");
  }
  EXPECT_EQ(timers.GetTimer("odd"), nullptr);
}

class SpecialOfferTimerTest : public TimerFeatureTest {
 protected:
  // Builds the same key as the timer does, so planted and stored texts meet in one entry.
  std::string Key(const std::string& id) { return std::string(SpecialOfferTimer::KeyPrefix) + id; }
  std::optional<std::string> Stored(const std::string& id) {
    return game.saves.LoadText(Key(id), SaveFileVariant::FlopHouseSpecific);
  }
  void Plant(const std::string& id, const std::string& text) {
    game.saves.SaveText(text, Key(id), SaveFileVariant::FlopHouseSpecific);
  }
};

TEST_F(SpecialOfferTimerTest, PeriodThatRanOutWhileClosedEndsOnTheFirstTickAndANewOneBeginsThen) {
  // With the offset, local time is 14:00 while UTC is 12:00; a start read as UTC would give a
  // different elapsed time.
  game.clock->SetOffset(2 * kHour);  // the start is stored as local time
  Plant("offer", DateText::DateTime(game.clock->LocalNow() - 5000 * engine::kTicksPerSecond));

  timers.AddTimer(TimerType::SpecialOffer, "offer", 3600);
  auto timer = timers.GetTimer("offer");
  // 5000 s have passed since the stored start, but the elapsed time is capped at the period of
  // 3600 s.
  EXPECT_EQ(timer->ElapsedTime(), 3600);
  Journal journal;
  journal.Watch(*timer);

  timers.StartTimer("offer");
  // Start keeps the stored moment although that period is over; a new start is written only when
  // the timer begins its next period.
  EXPECT_EQ(*Stored("offer"), DateText::DateTime(game.clock->LocalNow() - 5000 * engine::kTicksPerSecond));
  // The stored text has whole seconds, so moving the clock by one makes the new start differ from
  // the moment Start was called.
  game.clock->AdvanceSeconds(1);
  timers.UpdateTimersUnscaled(0.1f);
  // The timer starts itself again right after the stop, and listeners hear both. The new period
  // begins at 0, and the 1400 s of overrun are not charged to it.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start", "tick 0", "stop", "start"}));
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(timer->ElapsedTime(), 0);
  EXPECT_EQ(*Stored("offer"), DateText::DateTime(game.clock->LocalNow()));

  // Started again while running: nothing happens.
  journal.lines.clear();
  timer->Start();
  EXPECT_TRUE(journal.lines.empty());
}

// The elapsed time is the local time now minus the stored start, held within 0 and the period. A
// start in the future gives 0. So do texts that do not fit the exact form: a "T" between date and
// time, digits without padding, or a day that does not exist, such as 31 April.
TEST_F(SpecialOfferTimerTest, StoredStartSetsTheElapsedTimeWithinThePeriod) {
  struct Case {
    std::string stored;
    float elapsed;
  };
  const engine::Ticks now = game.clock->LocalNow();
  const std::vector<Case> cases = {
      {DateText::DateTime(now - 600 * engine::kTicksPerSecond), 600},
      {DateText::DateTime(now + 600 * engine::kTicksPerSecond), 0},  // a start in the future
      {"not a date", 0},
      {"2024-05-01T12:00:00", 0},
      {"2024-5-1 12:00:00", 0},
      {"2024-04-31 12:00:00", 0},
  };
  int index = 0;
  for (const Case& each : cases) {
    // Each case needs an id of its own, as the registry would keep the timer of the first case.
    std::string id = "offer" + std::to_string(index++);
    Plant(id, each.stored);
    timers.AddTimer(TimerType::SpecialOffer, id, 3600);
    EXPECT_EQ(timers.GetElapsedTime(id), each.elapsed) << each.stored;
    // A stored value, readable or not, is kept by Start.
    timers.StartTimer(id);
    EXPECT_EQ(*Stored(id), each.stored);
  }
}

TEST_F(SpecialOfferTimerTest, FirstStartStoresTheLocalTimeAndRestartBeginsANewPeriod) {
  game.clock->SetOffset(-5 * kHour);
  timers.AddTimer(TimerType::SpecialOffer, "fresh", 60);
  // RestartTimer is called on the concrete class. The cast is valid because the timer was
  // registered as a special offer.
  auto* timer = static_cast<SpecialOfferTimer*>(timers.GetTimer("fresh").get());
  // Registering a timer reads the save but writes nothing; the start is stored by Start.
  EXPECT_FALSE(Stored("fresh"));
  timer->Start();
  // Noon UTC with an offset of -5 hours is 07:00 local time.
  EXPECT_EQ(*Stored("fresh"), "2024-05-01 07:00:00");

  // Moves the count of the timer. The clock is moved separately on the next line, since the
  // restart takes its new start from there.
  timers.UpdateTimersUnscaled(30);
  game.clock->AdvanceSeconds(30);
  timer->RestartTimer();
  EXPECT_EQ(timer->ElapsedTime(), 0);
  EXPECT_EQ(*Stored("fresh"), "2024-05-01 07:00:30");
}

// A day is new when the UTC date is later than the stored one, so a stored date ahead of the clock
// is not new. The local offset must not matter: at 22:00 UTC with +3 hours it is 01:00 on 2 May
// locally, but still 1 May in UTC. Texts not in the exact form count as nothing stored, and that
// makes the day new.
TEST_F(TimerFeatureTest, NewDayFollowsTheUtcDateAndTreatsUnreadableDatesAsAbsent) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    engine::Ticks utcNow;
    engine::Ticks localOffset;
    bool newDay;
  };
  const std::vector<Case> cases = {
      {nullptr, kMay1, 0, true},
      {"2024-05-01", kMay1 + 23 * kHour, 0, false},
      {"2024-05-01", kMay1 + 24 * kHour, 0, true},
      {"2024-04-30", kMay1, 0, true},
      {"2024-05-02", kMay1, 0, false},  // a date ahead of the clock
      // Ahead of UTC: just after local midnight it is still the old UTC day.
      {"2024-05-01", kMay1 + 22 * kHour, 3 * kHour, false},
      // Behind UTC: the new UTC day comes in the local evening.
      {"2024-05-01", kMay1 + 24 * kHour, -5 * kHour, true},
      {"garbage", kMay1, 0, true},
      {"", kMay1, 0, true},
      {"2024-5-1", kMay1, 0, true},
      {"01.05.2024", kMay1, 0, true},
      {"2024-05-01 ", kMay1, 0, true},
      {"2024-13-01", kMay1, 0, true},
      {"2024-04-31", kMay1, 0, true},
  };
  for (const Case& each : cases) {
    // Removes the text of the previous case, so that the case with nothing stored really finds no
    // entry.
    game.saves.values.clear();
    if (each.stored != nullptr)
      game.saves.SaveText(each.stored, "OfferLastDate", SaveFileVariant::FlopHouseSpecific);
    game.clock->Set(each.utcNow);
    game.clock->SetOffset(each.localOffset);
    EXPECT_EQ(timers.IsNewDay("Offer"), each.newDay) << (each.stored ? each.stored : "(none)");
  }
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "\"garbage\""));
}

TEST_F(TimerFeatureTest, SavedDateAndMomentAreCultureFreeTextsOfUtc) {
  // The odd 123 ticks show that the saved moment is exact to the tick, whereas the saved date
  // drops the time of day.
  game.clock->Set(kMay1 + 23 * kHour + 123);
  game.clock->SetOffset(3 * kHour);  // locally it is already 2 May
  timers.SaveCurrentDate("Daily");
  timers.SaveCurrentTime("Daily");
  EXPECT_EQ(*game.saves.LoadText("DailyLastDate", SaveFileVariant::FlopHouseSpecific), "2024-05-01");
  EXPECT_EQ(*game.saves.LoadText("DailyLastTime", SaveFileVariant::FlopHouseSpecific),
            std::to_string(kMay1 + 23 * kHour + 123));
  EXPECT_FALSE(timers.IsNewDay("Daily"));
  // Passes midnight UTC by 123 ticks, which is enough for a new day.
  game.clock->Advance(kHour);
  EXPECT_TRUE(timers.IsNewDay("Daily"));
}

// The limit is exact: one tick short of a day is not enough, a full day is. A missing text counts
// as passed, and so does one that is no plain tick count: a decimal comma, a negative number, a
// date, or 23 digits, more than 64 bits can hold.
TEST_F(TimerFeatureTest, TwentyFourHoursPassFromTheStoredMomentOrWhenItIsUnreadable) {
  struct Case {
    std::optional<std::string> stored;
    engine::Ticks later;
    bool passed;
  };
  const engine::Ticks day = engine::kTicksPerDay;
  const std::vector<Case> cases = {
      {std::nullopt, 0, true},
      {std::to_string(kMay1), day - 1, false},
      {std::to_string(kMay1), day, true},
      {"12,5", 0, true},
      {"-5", 0, true},
      {"99999999999999999999999", 0, true},
      {"2024-05-01", 0, true},
  };
  for (const Case& each : cases) {
    game.saves.values.clear();
    if (each.stored) game.saves.SaveText(*each.stored, "BoxLastTime", SaveFileVariant::FlopHouseSpecific);
    game.clock->Set(kMay1 + each.later);
    EXPECT_EQ(timers.Is24HoursPassed("Box"), each.passed) << each.stored.value_or("(none)");
  }
}

// The result lies between 0 and 86400 whole seconds. At midnight itself a full day is left, not 0,
// and one tick later it is already 86399. In the last second of the day it is 0, though midnight
// has not come yet.
TEST_F(TimerFeatureTest, SecondsUntilTomorrowCountToLocalMidnight) {
  struct Case {
    engine::Ticks utcNow;
    engine::Ticks offset;
    int seconds;
  };
  // The offset is added first and can change the date: 02:00 UTC with -4 hours is 22:00 on the day
  // before, which leaves 2 hours or 7200 s.
  const std::vector<Case> cases = {
      {kMay1, 0, 86400},
      {kMay1 + 23 * kHour + 59 * 60 * engine::kTicksPerSecond + 59 * engine::kTicksPerSecond + 5'000'000, 0,
       0},
      {kMay1 + 22 * kHour, 1 * kHour, 3600},      // 23:00 local
      {kMay1 + 2 * kHour, -4 * kHour, 2 * 3600},  // 22:00 local on 30 April
      {kMay1 + 1, 0, 86399},                      // the fraction is dropped
  };
  for (const Case& each : cases) {
    game.clock->Set(each.utcNow);
    game.clock->SetOffset(each.offset);
    EXPECT_EQ(timers.GetSecondsUntilTomorrow(), each.seconds);
  }
}

}  // namespace
}  // namespace game
