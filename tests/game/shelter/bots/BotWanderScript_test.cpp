/*
 * Checks the script that sends a bot from point to point with a pause at each, in order or at
 * random, and the ways in which wandering ends. StartWander gives the bot its walk, the bot's
 * onStop arrival starts the pause, and the end of the pause starts the next walk. The tests
 * therefore alternate between waiting for the bot to rest and stepping past the 2 s pause.
 */
#include "game/shelter/bots/BotWanderScript.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/shelter/bots/BotWorld.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using test::BotWorld;

struct Wandering {
  BotWorld bots;
  BotNavigation* bot = nullptr;
  BotWanderScript* wander = nullptr;
  std::vector<engine::Handle<engine::Transform>> points;

  explicit Wandering(std::vector<engine::Vec3> at) {
    bots.world.types.Add<BotWanderScript>();
    // The bot starts on the first point, so the first walk in order goes to index 1. Without
    // points it stands at the origin.
    bot = &bots.Bot("Wanderer", at.empty() ? engine::Vec3(0) : at[0]);
    wander = &bot->object().AddComponent<BotWanderScript>();
    for (size_t i = 0; i < at.size(); ++i) points.emplace_back(&bots.Point("Point", at[i]));
  }
  /// The index of the point the bot stands at, once it has come to rest.
  int Reached() {
    // A bot already at rest returns at once, without a step, so a caller must step past the pause
    // before asking for the next point. A bot resting within 0.4 m of no point gives -1.
    bots.StepUntil([&] { return !bot->isMoving(); }, 15);
    for (size_t i = 0; i < points.size(); ++i) {
      if (glm::distance(bot->transform().position(), points[i]->position()) < 0.4f)
        return static_cast<int>(i);
    }
    return -1;
  }
};

TEST(BotWanderScriptTest, InOrderItVisitsTheNextPointsInTurnPausingAtEach) {
  Wandering w({{-4, 0, -4}, {4, 0, -4}, {4, 0, 4}});
  w.wander->StartWander(w.points, WanderType::inOrder);
  std::vector<int> visited;
  for (int walk = 0; walk < 4; ++walk) {
    visited.push_back(w.Reached());
    // It pauses 2 s before setting off again.
    w.bots.Step(1.5);
    EXPECT_FALSE(w.bot->isMoving());
    // Together with the 1.5 s before, this makes 2.1 s, just over the pause.
    w.bots.Step(0.6);
    EXPECT_TRUE(w.bot->isMoving());
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
}

TEST(BotWanderScriptTest, StoppedDuringAPauseItSetsOffNoMore) {
  Wandering w({{-4, 0, -4}, {4, 0, -4}});
  w.wander->StartWander(w.points, WanderType::inOrder);
  ASSERT_EQ(w.Reached(), 1);
  w.wander->StopWander();
  // Longer than the 2 s pause, so a pending departure would have shown itself.
  w.bots.Step(3);
  EXPECT_FALSE(w.bot->isMoving());
  EXPECT_FALSE(w.wander->isWandering);
  EXPECT_EQ(w.bot->onStop.listeners.Count(), 0u);
}

TEST(BotWanderScriptTest, AtRandomItNeverDrawsThePointItStandsAtAndOnePointIsThatPoint) {
  Wandering w({{-4, 0, -4}, {4, 0, -4}, {4, 0, 4}});
  w.wander->StartWander(w.points, WanderType::Random);
  // Index 0 is where the bot starts, so the first draw is checked against it too.
  int last = 0;
  for (int walk = 0; walk < 5; ++walk) {
    int now = w.Reached();
    EXPECT_NE(now, last);
    EXPECT_NE(now, -1);
    last = now;
    w.bots.Step(2.1);
  }

  Wandering single({{3, 0, 3}});
  // Moved away first, so that reaching the only point takes a real walk.
  single.bot->TeleportToPoint(engine::Vec3(-3, 0, -3));
  single.wander->StartWander(single.points, WanderType::Random);
  EXPECT_EQ(single.Reached(), 0);
}

TEST(BotWanderScriptTest, NoPointsOrALostNavigatorEndTheWanderingWithoutAWalk) {
  Wandering none({});
  none.wander->StartWander({}, WanderType::Random);
  EXPECT_FALSE(none.wander->isWandering);
  EXPECT_FALSE(none.bot->isMoving());
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "no points"));

  Wandering lost({{-4, 0, -4}, {4, 0, -4}});
  lost.wander->StartWander(lost.points, WanderType::inOrder);
  lost.Reached();
  // Only the navigation component goes. The object and its wander script live on, and the script
  // finds its bot missing when the pause ends.
  lost.bots.world.Destroy(*lost.bot);
  lost.bots.Step(2.5);
  EXPECT_FALSE(lost.wander->isWandering);
}

}  // namespace
}  // namespace game
