/*
 * Checks the table that gives workers stats and a speed per level, and the component that applies
 * one level to a bot. The table exists as nested rows and as parallel flat lists: SyncToFlat fills
 * the lists, overrides are written into them, and SyncFromFlat rebuilds the rows while keeping the
 * authored stats. Apply then adds a level's stats to the bot and sets its walking speed.
 */
#include "game/shelter/workers/WorkerStatUpgrade.h"

#include <gtest/gtest.h>

#include "game/kit/boosts/Stats.h"
#include "game/shelter/workers/WorkerStatUpgradeConfig.h"
#include "game/shelter/workers/WorkerWorld.h"

namespace game {
namespace {

/// A cleaner's table as authored: stat increases per level, with the flat lists filled.
std::shared_ptr<WorkerStatUpgradeConfig> CleanerTable() {
  auto table = std::make_shared<WorkerStatUpgradeConfig>();
  // Flattening gives three rows in this order: cleaner 2 at speed 5, cleaner 3 at speed 0,
  // supplier 2 at speed 6. Index 0 of a flat list is therefore cleaner level 2.
  table->workers = {{"cleaner", {{2, {{"ClearSpead", 1.5f}}, 5}, {3, {{"ClearSpead", 2}}, 0}}},
                    {"supplier", {{2, {{"Capacity", 1}}, 6}}}};
  table->SyncToFlat();
  return table;
}

TEST(WorkerStatUpgradeConfigTest, RebuildingFromTheFlatListsKeepsTheAuthoredStatsAndTakesOverriddenSpeeds) {
  auto table = CleanerTable();
  EXPECT_EQ(table->workerIdsFlat, (std::vector<std::string>{"cleaner", "cleaner", "supplier"}));
  table->speedsFlat[0] = 7;  // a remote override
  table->SyncFromFlat();
  table->SyncFromFlat();  // every Apply rebuilds: the stats must survive any number of times
  ASSERT_EQ(table->GetStatsFor("cleaner", 2).size(), 1u);
  EXPECT_FLOAT_EQ(table->GetStatsFor("cleaner", 2)[0].Value, 1.5f);
  EXPECT_FLOAT_EQ(table->GetSpeedFor("cleaner", 2), 7);
  EXPECT_FLOAT_EQ(table->GetSpeedFor("supplier", 2), 6);
  EXPECT_TRUE(table->GetStatsFor("cleaner", 9).empty());
  EXPECT_TRUE(table->GetStatsFor("nobody", 2).empty());
  EXPECT_FLOAT_EQ(table->GetSpeedFor("nobody", 2), 0);
}

TEST(WorkerStatUpgradeConfigTest, ShortFlatListsArePaddedAndTheFirstOfTwoEqualRowsGivesTheSpeed) {
  WorkerStatUpgradeConfig table;
  table.workerIdsFlat = {"cleaner", "cleaner", "cleaner"};
  table.levelsFlat = {2, 2};
  table.speedsFlat = {4, 8, 9, 10};
  // The lists are 3, 2 and 4 long and the longest sets the row count. The rows read cleaner 2 at
  // 4, cleaner 2 at 8, cleaner 0 at 9, and an empty id with level 0 at 10; grouped by id, they
  // make two workers.
  table.SyncFromFlat();
  ASSERT_EQ(table.workers.size(), 2u) << "the fourth row has no id";
  EXPECT_EQ(table.workers[0].levels.size(), 3u);
  EXPECT_EQ(table.workers[0].levels[2].level, 0) << "a missing level reads 0";
  EXPECT_EQ(table.workers[1].workerId, "");
  EXPECT_FLOAT_EQ(table.GetSpeedFor("cleaner", 2), 4);
  EXPECT_FLOAT_EQ(table.GetSpeedFor("cleaner", 0), 9);
}

struct UpgradeWorld : test::WorkerWorld {
  UpgradeWorld() { world.types.Add<Stats>().Add<WorkerStatUpgrade>(); }

  engine::Object& Worker(bool withStats) {
    // Capacity 0 makes WorkerBot leave out the carry.
    return WorkerBot("Cleaner", {0, 0, 0}, 0, [&](engine::Object& bot) {
      if (withStats) bot.AddComponent<Stats>().stats = {{"ClearSpead", 1}};
      bot.AddComponent<WorkerStatUpgrade>([&](WorkerStatUpgrade& upgrade) {
        upgrade.workerId = "cleaner";
        upgrade.config = table;
      });
    });
  }

  std::shared_ptr<WorkerStatUpgradeConfig> table = CleanerTable();
};

TEST(WorkerStatUpgradeTest, ApplyAddsTheLevelsStatsAndSetsItsSpeedUnlessTheSpeedIsZero) {
  UpgradeWorld w;
  engine::Object& bot = w.Worker(true);
  auto& upgrade = *bot.GetComponent<WorkerStatUpgrade>();
  auto& stats = *bot.GetComponent<Stats>();
  auto& walker = *bot.GetComponent<BotNavigation>();
  int upgrades = 0;
  stats.OnUpgrade.Add([&] { ++upgrades; });

  upgrade.Apply(2);
  EXPECT_FLOAT_EQ(stats.GetStat("ClearSpead"), 2.5f);
  EXPECT_FLOAT_EQ(walker.agent()->speed, 5);
  EXPECT_EQ(upgrades, 1);
  // Levels add up instead of replacing one another: 1 + 1.5 gave 2.5, and 2 more makes 4.5.
  upgrade.Apply(3);
  EXPECT_FLOAT_EQ(stats.GetStat("ClearSpead"), 4.5f);
  EXPECT_FLOAT_EQ(walker.agent()->speed, 5) << "speed 0 keeps the speed";
  // The table has no cleaner row for level 8, so nothing may be added.
  upgrade.Apply(8);
  EXPECT_FLOAT_EQ(stats.GetStat("ClearSpead"), 4.5f);
}

TEST(WorkerStatUpgradeTest, WithoutStatsNothingChangesNotEvenTheSpeed) {
  UpgradeWorld w;
  engine::Object& bot = w.Worker(false);
  bot.GetComponent<WorkerStatUpgrade>()->Apply(2);
  // WorkerBot starts the agent at speed 4; applying level 2 would have made it 5.
  EXPECT_FLOAT_EQ(bot.GetComponent<BotNavigation>()->agent()->speed, 4);
}

}  // namespace
}  // namespace game
