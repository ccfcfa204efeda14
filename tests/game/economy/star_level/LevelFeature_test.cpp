/*
 * Tests the star level: points add up, pass goals, are saved and are shown on a bar. Points arrive
 * either directly through Add or as stars that fly across the UI and count on landing. The level
 * is stored as an index from 0 into the list of goals, while startFrom1 shifts only the number
 * that is reported and shown. A scene load reads the saved values again, so the save store decides
 * what the feature holds afterwards.
 */
#include "game/economy/star_level/LevelFeature.h"

#include <gtest/gtest.h>

#include "engine/async/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/star_level/LevelStarsController.h"
#include "game/economy/star_level/UICollectiblesSpawner.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/framework/timers/FeatureWorld.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using Variant = SaveFileVariant;

/// The star level over the shipped level bar, with a model of the test's own.
class LevelFeatureTest : public testing::Test {
 protected:
  LevelFeatureTest() {
    game.world.GetSystem<engine::UiSystem>();
    // The world's services own the scene feature; the plain pointer is kept so that a test can
    // raise its load event by hand.
    scene = &game.world.services.Own<SceneFeature>(std::make_unique<SceneFeature>(game.world));
    game.world.services.Inject(scene);
  }

  LevelFeature& Start(std::vector<int> levels, bool startFrom1 = false,
                      DisplayTypes display = DisplayTypes::currentLevelXP) {
    auto model = std::make_shared<StarLevelModel>();
    model->levels = std::move(levels);
    model->startFrom1 = startFrom1;
    model->displayType = display;
    LevelFeature& made = game.Make<LevelFeature>();
    // Subscribed before Initialize, so a level-up raised during loading would be recorded too.
    made.OnLevelUp.Add([this](int level) { levelUps.push_back(level); });
    made.Initialize(model);
    return made;
  }

  std::string Saved(std::string_view key) {
    // The fallback is a word, so a value that was never saved cannot be mistaken for a saved "0".
    return game.saves.LoadText(key, Variant::FlopHouseSpecific).value_or("none");
  }
  std::string Text(const engine::Handle<engine::Label>& label) { return label ? label->text : "none"; }
  /// Lets the bar's fill and any flights finish; flights run on real time.
  void Settle() { game.Step(0.1f, 40); }

  support::FeatureWorld game;
  SceneFeature* scene = nullptr;
  std::vector<int> levelUps;
};

TEST_F(LevelFeatureTest, PointsPassLevelsKeepTheSurplusAndAreSaved) {
  struct Case {
    std::vector<int> levels;
    bool startFrom1;
    int before;
    int add;
    int level;
    int current;
    int total;
    std::vector<int> levelUps;
  };
  // In the first row 4 + 3 = 7 passes the goal of 5, which leaves 2 points at index 1, reported as
  // 2. In the third, 20 passes 5 and 10 in one add, leaves 5 towards the goal of 20 and reports
  // both levels in order.
  const Case cases[] = {
      {{5, 10}, true, 4, 3, 1, 2, 7, {2}},
      {{5, 10}, false, 4, 3, 1, 2, 7, {1}},
      {{5, 10, 20}, false, 0, 20, 2, 5, 20, {1, 2}},
      {{5, 10}, false, 0, 4, 0, 4, 4, {}},
      // Past the last goal the points keep counting, with no more level-ups.
      {{5}, true, 0, 12, 1, 7, 12, {2}},
      {{}, false, 0, 3, 0, 3, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "add " << c.add << " to " << c.before);
    // A fresh world per case keeps one case's saved level from being loaded by the next.
    support::FeatureWorld fresh;
    auto model = std::make_shared<StarLevelModel>();
    model->levels = c.levels;
    model->startFrom1 = c.startFrom1;
    LevelFeature& level = fresh.Make<LevelFeature>();
    std::vector<int> seen;
    level.OnLevelUp.Add([&](int shown) { seen.push_back(shown); });
    level.Initialize(model);
    // The first add's level-ups would land in the same list, so the earlier points of these cases
    // stay below the first goal.
    if (c.before > 0) level.Add(c.before);
    level.Add(c.add);
    EXPECT_EQ(level.Level, c.level);
    EXPECT_EQ(level.CurrentXp, c.current);
    EXPECT_EQ(level.TotalXp, c.total);
    EXPECT_EQ(seen, c.levelUps);
    EXPECT_EQ(fresh.saves.LoadText("StarLevel", Variant::FlopHouseSpecific), std::to_string(c.level));
    EXPECT_EQ(fresh.saves.LoadText("CurrentXp", Variant::FlopHouseSpecific), std::to_string(c.current));
    EXPECT_EQ(fresh.saves.LoadText("TotalXp", Variant::FlopHouseSpecific), std::to_string(c.total));
  }
}

TEST_F(LevelFeatureTest, BarShowsPointsAgainstTheGoalAndTheLastGoalPastTheEnd) {
  LevelFeature& level = Start({5, 10}, true);
  LevelStarsController* bar = level.levelStarsController();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(level.levelBar()->transform().parent(), game.Layer(UI_Priority::High));
  EXPECT_EQ(Text(bar->xpText), "0/5");
  EXPECT_EQ(Text(bar->levelText), "1");

  level.Add(7);
  Settle();
  // 7 points pass the goal of 5, so 2 are left against the next goal of 10.
  EXPECT_EQ(Text(bar->xpText), "2/10");
  EXPECT_EQ(Text(bar->levelText), "2");
  EXPECT_FLOAT_EQ(bar->slider->maxValue, 10);
  EXPECT_FLOAT_EQ(bar->slider->value(), 2) << "the fill eases to the points";

  level.Add(12);  // level 2 has no goal of its own
  Settle();
  EXPECT_EQ(level.Level, 2);
  // 2 + 12 = 14 passes 10 and leaves 4. With no goal at index 2, the bar falls back to the last
  // one, 10.
  EXPECT_EQ(Text(bar->xpText), "4/10");
  EXPECT_EQ(Text(bar->levelText), "3");
  // The sum of the goals, 5 + 10, which likewise stops growing after the last one.
  EXPECT_EQ(level.NextTotalGoal(), 15);

  level.ResetLevel();
  Settle();
  EXPECT_EQ(Text(bar->xpText), "0/5");
  EXPECT_EQ(Text(bar->levelText), "1");
  // The reset is written to the save as well, so a later load does not bring the old level back.
  EXPECT_EQ(Saved("StarLevel"), "0");
  EXPECT_EQ(Saved("TotalXp"), "0");
  EXPECT_FLOAT_EQ(bar->slider->value(), 0);
}

TEST_F(LevelFeatureTest, TotalDisplayMeasuresAllPointsAgainstTheGoalsSoFar) {
  LevelFeature& level = Start({5, 10, 20}, false, DisplayTypes::TotalXP);
  level.Add(7);
  Settle();
  // The total is not reduced by passed goals: 7 stands against 5 + 10 = 15, where the other
  // display would read 2/10.
  EXPECT_EQ(Text(level.levelStarsController()->xpText), "7/15");
  EXPECT_EQ(Text(level.levelStarsController()->levelText), "1");
}

TEST_F(LevelFeatureTest, EachSceneLoadReadsThatShelterOwnLevel) {
  LevelFeature& level = Start({5, 10});
  level.Add(6);
  game.saves.Clear(Variant::FlopHouseSpecific);  // a shelter never visited
  scene->OnSceneLoaded.Raise();
  // The values must fall back to 0 when nothing is saved; keeping the 6 points would carry
  // progress from one shelter into another.
  EXPECT_EQ(level.Level, 0);
  EXPECT_EQ(level.TotalXp, 0);
  EXPECT_EQ(level.CurrentXp, 0);
  game.saves.SaveText("1", "StarLevel", Variant::FlopHouseSpecific);
  game.saves.SaveText("3", "CurrentXp", Variant::FlopHouseSpecific);
  // Matches the other two values: the passed goal of 5 plus the current 3.
  game.saves.SaveText("8", "TotalXp", Variant::FlopHouseSpecific);
  scene->OnSceneLoaded.Raise();
  EXPECT_EQ(level.Level, 1);
  EXPECT_EQ(level.CurrentXp, 3);
  EXPECT_EQ(level.TotalXp, 8);
  EXPECT_EQ(Text(level.levelStarsController()->xpText), "3/10");
}

TEST_F(LevelFeatureTest, FlownStarsAddAPointEachAsTheyLandEvenWhilePaused) {
  LevelFeature& level = Start({5, 10});
  UICollectiblesSpawner* spawner = level.spawner();
  ASSERT_NE(spawner, nullptr) << "the bar's spawner is the last one made";
  int started = 0;
  int ended = 0;
  spawner->OnStart.AddListener([&] { ++started; });
  spawner->OnEnd.AddListener([&] { ++ended; });
  engine::Transform& flights = spawner->transform();
  // The spawner may already have children, so flights are counted against this number and not
  // against zero.
  size_t before = flights.childCount();
  game.Step(0.1f);
  // Stops game time before the stars start, so they land only if their flights run on real time.
  game.world.time.timeScale = 0;
  level.Spawn(3);
  EXPECT_EQ(started, 3);
  EXPECT_EQ(flights.childCount(), before + 3);
  EXPECT_EQ(level.TotalXp, 0) << "a star counts when it lands";
  Settle();
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(level.TotalXp, 3);
  EXPECT_EQ(flights.childCount(), before) << "landed stars are gone";

  // Icons of a reward fly the same way but add no points, and the points stay where moved.
  spawner->Spawn("UI/LevelUpStars/Star", 2, glm::vec2(100, 200), glm::vec2(300, 400));
  // The end count goes from 3 to 5 while the total stays at 3: the points come from the level's
  // own Spawn, not from the landing alone.
  Settle();
  EXPECT_EQ(ended, 5);
  EXPECT_EQ(level.TotalXp, 3);
  // The two points have just been moved, so the layout is brought up to date before their
  // positions are read.
  game.world.GetSystem<engine::UiSystem>().ForceLayout();
  EXPECT_LT(
      glm::distance(glm::vec2(UICollectiblesSpawner::PointOf(*spawner->StartPoint)), glm::vec2(100, 200)),
      0.01f);
  EXPECT_LT(glm::distance(glm::vec2(UICollectiblesSpawner::PointOf(*spawner->EndPoint)), glm::vec2(300, 400)),
            0.01f);
}

TEST_F(LevelFeatureTest, StarsOfAPurchaseStillCountWithoutALiveSpawner) {
  LevelFeature& level = Start({5, 10});
  ASSERT_NE(level.spawner(), nullptr);
  game.world.Destroy(level.spawner()->object());
  game.Step(0.1f);
  EXPECT_EQ(level.spawner(), nullptr);
  level.Spawn(4);
  // Checked without a step: with no spawner the points are added at once, as no landing will come
  // to add them.
  EXPECT_EQ(level.TotalXp, 4);
  level.Spawn(0);
  EXPECT_EQ(level.TotalXp, 4);
}

}  // namespace
}  // namespace game
