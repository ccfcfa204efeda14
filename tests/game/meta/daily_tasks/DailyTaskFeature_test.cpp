/*
 * Checks how a daily set is drawn, kept, progressed and replaced. The draw tests call DrawSet and
 * Shuffle directly with made-up kinds, so order and budget are in the test's hands. The feature
 * tests run DailyTaskFeature in a FeatureWorld and read its texts straight from the in-memory
 * saves; they count draws and completions through the feature's events. Time moves only by setting
 * the clock, and a step then lets the feature notice it.
 */
#include "game/meta/daily_tasks/DailyTaskFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "game/framework/timers/FeatureWorld.h"
#include "game/meta/daily_tasks/DailyTaskTableController.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using Variant = SaveFileVariant;

TaskData Static(std::string id, int reward) {
  TaskData task;
  task.id = std::move(id);
  task.title = "Do " + task.id;
  task.isStatic = true;
  task.reward = reward;
  return task;
}
// The title carries {X} twice, so a kind made here has more than one place for its target.
TaskData Scaling(std::string id, int base = 5, int step = 3) {
  TaskData task;
  task.id = std::move(id);
  task.title = "Reach {X} of " + task.id + " ({X})";
  task.baseTarget = base;
  task.targetIncrement = step;
  return task;
}

struct Drawn {
  std::string id;
  int reward;
  // Lets whole draws be compared at once, with the order of the kinds included.
  bool operator==(const Drawn&) const = default;
};

// Draws from the kinds exactly in the order given, leaving Shuffle out, so that each case can be
// traced by hand. The order holds pointers into `kinds`, which must live until the draw is copied
// into the result. With the default config the budget is 15.
std::vector<Drawn> DrawInOrder(const std::vector<TaskData>& kinds, uint64_t seed = 3) {
  TaskConfigData config;
  std::vector<const TaskData*> order;
  for (const TaskData& kind : kinds) order.push_back(&kind);
  engine::Random random(seed);
  std::vector<Drawn> result;
  for (const auto& draw : DailyTaskFeature::DrawSet(order, config, random))
    result.push_back({draw.task->id, draw.reward});
  return result;
}

int Total(const std::vector<Drawn>& drawn) {
  return std::accumulate(drawn.begin(), drawn.end(), 0,
                         [](int sum, const Drawn& d) { return sum + d.reward; });
}
// Gives -1 for a kind that was not drawn, because 0 is a reward a drawn static can really have.
int RewardOf(const std::vector<Drawn>& drawn, const std::string& id) {
  auto it = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.id == id; });
  return it != drawn.end() ? it->reward : -1;
}

TEST(DailyTaskDrawTest, TheBudgetIsSpreadAsTheRulesSay) {
  // The statics are dropped richest first, swapped for scaling kinds when the budget is out of
  // reach, and the scaling kinds are topped up to the budget, each to at most five.
  {
    // S10 takes 10 of the 15, which leaves S6 only 5 of its 6. S10 is dropped later, S6 keeps its
    // 5, and a to d share the other 10.
    auto drawn = DrawInOrder({Static("S10", 10), Static("S6", 6), Scaling("a"), Scaling("b"), Scaling("c"),
                              Scaling("d"), Scaling("e")});
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0], (Drawn{"S6", 5}));
    EXPECT_EQ(RewardOf(drawn, "e"), -1) << "the set was full before e was looked at";
    EXPECT_EQ(Total(drawn), 15);
  }
  {
    // Four statics and one scaling kind reach at most 4 + 5 = 9. With b in place of S1a it is 3 +
    // 10 = 13, and with c in place of S1b it is 2 + 15 = 17, which covers 15. The swapping stops
    // there, and a, b and c share the 13 that the two statics leave.
    auto drawn = DrawInOrder({Static("S1a", 1), Static("S1b", 1), Static("S1c", 1), Static("S1d", 1),
                              Scaling("a"), Scaling("b"), Scaling("c"), Scaling("d")});
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(RewardOf(drawn, "S1a"), -1);
    EXPECT_EQ(RewardOf(drawn, "S1b"), -1);
    EXPECT_EQ(RewardOf(drawn, "S1c"), 1);
    EXPECT_EQ(RewardOf(drawn, "d"), -1) << "the repair stops once the budget is in reach";
    EXPECT_EQ(RewardOf(drawn, "a") + RewardOf(drawn, "b") + RewardOf(drawn, "c"), 13);
  }
  // Two kinds of at most five each make 10 and no more, so the cap holds even when the budget
  // cannot be met.
  EXPECT_EQ(DrawInOrder({Scaling("a"), Scaling("b")}), (std::vector<Drawn>{{"a", 5}, {"b", 5}}))
      << "too few kinds leave the budget short";
  EXPECT_EQ(DrawInOrder({Static("big", 20), Scaling("a")}), (std::vector<Drawn>{{"a", 5}}))
      << "a static worth the whole budget leaves when the next kind passes it";
  EXPECT_EQ(DrawInOrder({Scaling("a"), Scaling("b"), Scaling("c"), Static("late", 4), Scaling("d")}).size(),
            5u);
  auto spent = DrawInOrder({Static("S15", 15), Static("zero", 3)});
  EXPECT_EQ(spent, (std::vector<Drawn>{{"S15", 15}, {"zero", 0}}))
      << "a static past the budget is worth nothing";
  // Four kinds could take 20 in all, so the budget of 15 is always in reach; the seed may change
  // the split but neither the sum nor the cap.
  for (uint64_t seed = 1; seed < 20; ++seed) {
    auto drawn = DrawInOrder({Scaling("a"), Scaling("b"), Scaling("c"), Scaling("d")}, seed);
    EXPECT_EQ(Total(drawn), 15);
    for (const Drawn& d : drawn) EXPECT_LE(d.reward, 5);
  }
}

TEST(DailyTaskDrawTest, TheShuffleKeepsEveryKindOnce) {
  TaskData a = Scaling("a"), b = Scaling("b"), c = Static("c", 1);
  engine::Random random(9);
  auto shuffled = DailyTaskFeature::Shuffle({&a, &b, &c}, random);
  // Sorted by address, because only the membership matters here and not the order the shuffle
  // chose.
  std::sort(shuffled.begin(), shuffled.end());
  std::vector<const TaskData*> all{&a, &b, &c};
  std::sort(all.begin(), all.end());
  EXPECT_EQ(shuffled, all);
}

/// The feature over the shipped rules, with the save texts in memory and a hand-set clock.
class DailyTaskFeatureTest : public testing::Test {
 protected:
  DailyTaskFeatureTest() { game.clock->Set(kStart); }

  // The events are connected before Initialize, since the first set is drawn inside it and would
  // otherwise go uncounted.
  DailyTaskFeature& Start() {
    feature = &game.Make<DailyTaskFeature>();
    feature->OnTasksRegenerated.Add([this] { ++draws; });
    feature->OnTaskCompleted.Add([this] { ++completions; });
    feature->Initialize();
    return *feature;
  }
  // A missing key reads as "none", so an absent text can be told from an empty one.
  std::string Saved(std::string_view key, Variant variant = Variant::FlopHouseSpecific) {
    return game.saves.LoadText(key, variant).value_or("none");
  }
  void Plant(std::string_view key, std::string text, Variant variant = Variant::FlopHouseSpecific) {
    game.saves.SaveText(std::move(text), key, variant);
  }
  // Refers into the current set, so copy what is needed before anything that may draw a new one.
  const CurrentTaskConfig& First() { return feature->CurrentTasks().front(); }

  static constexpr engine::Ticks kStart = 638'500'000'000'000'000;  // a day in 2024
  static constexpr engine::Ticks kMinute = 60 * engine::kTicksPerSecond;
  support::FeatureWorld game;
  DailyTaskFeature* feature = nullptr;
  int draws = 0;
  int completions = 0;
};

TEST_F(DailyTaskFeatureTest, AFreshInstallDrawsWhileOffCountsOnlyOnceOnAndStopsAtTheGoal) {
  Start();
  EXPECT_EQ(draws, 1) << "a set is drawn at the first start, the tasks still off";
  EXPECT_FALSE(feature->AreTasksUnlocked());
  EXPECT_FALSE(feature->IsButtonCreated());
  ASSERT_FALSE(feature->CurrentTasks().empty());
  EXPECT_EQ(Saved(DailyTaskFeature::SaveKeyLastGenerated), std::to_string(kStart));
  const std::string id = First().id;
  feature->TryProgressTask(id, 1'000'000);
  EXPECT_EQ(First().progress, 0) << "progress counts only once the tasks are on";

  feature->UnlockTasksButton();
  EXPECT_EQ(draws, 2) << "switching them on draws another set";
  EXPECT_EQ(Saved(DailyTaskFeature::SaveKeyTasksUnlocked, Variant::General), "True");
  const CurrentTaskConfig task = First();
  EXPECT_EQ(task.name.find("{X}"), std::string::npos);
  EXPECT_NE(task.name.find(std::to_string(task.goal)), std::string::npos) << task.name;
  feature->TryProgressTask(task.id, task.goal - 1);
  EXPECT_FALSE(First().isCompleted);
  // The largest int on top of goal - 1 would leave the int range for any goal above 1, so the sum
  // has to be limited before it is stored.
  feature->TryProgressTask(task.id, 2'147'483'647);
  EXPECT_EQ(First().progress, task.goal) << "no overflow, and never past the goal";
  EXPECT_TRUE(First().isCompleted);
  feature->TryProgressTask(task.id, 5);
  feature->TryProgressTask("no_such_task", 5);
  // Neither more progress on a finished task nor an unknown id counts as another completion.
  EXPECT_EQ(completions, 1);
  EXPECT_NE(Saved(DailyTaskFeature::SaveKeyTasks).find("\"progress\":" + std::to_string(task.goal)),
            std::string::npos);
}

TEST_F(DailyTaskFeatureTest, ASetLastsItsResetTimeWhateverTheClockSays) {
  Start();
  feature->UnlockTasksButton();
  struct Case {
    const char* what;
    engine::Ticks move;
    int draws;
  };
  // Every move is measured from the generation time at that moment, which changes with each draw.
  // A set lasts 1440 minutes: 1439 keep it, 1440 replace it, and 400 days away still bring one
  // draw and not 400. A clock set back leaves the set alone.
  const Case cases[] = {
      {"a minute short of a day", 1439 * kMinute, 0},
      {"the clock set back a week", -7 * 1440 * kMinute, 0},
      {"exactly a day", 1440 * kMinute, 1},
      {"a long absence", 400 * 1440 * kMinute, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.clock->Set(feature->GenerationTime() + c.move);
    int before = draws;
    game.Step(0.016f);
    EXPECT_EQ(draws - before, c.draws);
    EXPECT_GE(feature->TimeLeftUntilReset(), 0);
  }
  // One tick before the reset the text already shows zero, because parts of a second are cut off.
  game.clock->Set(feature->GenerationTime() + 1440 * kMinute - 1);
  EXPECT_EQ(DailyTaskTableController::TimerText(feature->TimeLeftUntilReset()), "00:00:00");
  // Half an hour before the generation time the full day plus 30 minutes remain.
  game.clock->Set(feature->GenerationTime() - 30 * kMinute);
  EXPECT_EQ(DailyTaskTableController::TimerText(feature->TimeLeftUntilReset()), "24:30:00")
      << "the hours do not wrap";
}

TEST_F(DailyTaskFeatureTest, ASavedSetComesBackAndABadOneIsDrawnAnew) {
  Start();
  feature->UnlockTasksButton();
  feature->TryProgressTask(First().id, 1);
  const std::string tasks = Saved(DailyTaskFeature::SaveKeyTasks);
  const std::string generated = Saved(DailyTaskFeature::SaveKeyLastGenerated);
  struct Case {
    const char* what;
    std::string tasks;
    std::string generated;
    std::string unlocked;
    bool drawn;
  };
  // Each case spoils one stored text and leaves the others good. A bad set or a bad moment costs
  // the set; bad unlocked kinds do not.
  const Case cases[] = {
      {"the same set", tasks, generated, "", false},
      {"a set that is not JSON", "{\"tasks\":[{\"guid\":", generated, "", true},
      {"a set of the wrong shape", "{\"tasks\":[{\"guid\":\"one\"}]}", generated, "", true},
      {"a moment past the calendar", tasks, "9223372036854775807", "", true},
      {"a negative moment", tasks, "-5", "", true},
      {"unlocked kinds that are not JSON", tasks, generated, "[oops", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::FeatureWorld again;
    // Ten minutes after the first start is well within the day, so any draw here comes from the
    // spoiled text and not from the set's age.
    again.clock->Set(kStart + 10 * kMinute);
    again.saves.values = game.saves.values;
    again.saves.SaveText(c.tasks, DailyTaskFeature::SaveKeyTasks, Variant::FlopHouseSpecific);
    again.saves.SaveText(c.generated, DailyTaskFeature::SaveKeyLastGenerated, Variant::FlopHouseSpecific);
    // An empty text in the table means that the stored kinds stay as they were copied.
    if (!c.unlocked.empty())
      again.saves.SaveText(c.unlocked, DailyTaskFeature::SaveKeyUnlockedTaskIds, Variant::FlopHouseSpecific);
    DailyTaskFeature& next = again.Make<DailyTaskFeature>();
    int drawn = 0;
    next.OnTasksRegenerated.Add([&] { ++drawn; });
    next.Initialize();
    EXPECT_EQ(drawn, c.drawn ? 1 : 0);
    ASSERT_FALSE(next.CurrentTasks().empty());
    if (!c.drawn) {
      // The progress of 1 made before saving tells the loaded set from one drawn afresh, which
      // would start at 0.
      EXPECT_EQ(next.CurrentTasks().front().progress, 1);
    }
    EXPECT_FALSE(next.UnlockedTaskIds().empty()) << "the default kinds are open whatever was stored";
  }
}

TEST_F(DailyTaskFeatureTest, UnlockedKindsJoinTheNextDrawAndAreKeptOnce) {
  Start();
  const size_t open = feature->UnlockedTaskIds().size();
  feature->UnlockTask("pandemic_win");
  feature->UnlockTask("pandemic_win");
  // Two calls with the same id add one entry.
  EXPECT_EQ(feature->UnlockedTaskIds().size(), open + 1);
  EXPECT_NE(Saved(DailyTaskFeature::SaveKeyUnlockedTaskIds).find("\"pandemic_win\""), std::string::npos);
  EXPECT_EQ(Saved(DailyTaskFeature::SaveKeyUnlockedTaskIds).find(' '), std::string::npos) << "compact";
}

}  // namespace
}  // namespace game
