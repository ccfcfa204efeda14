/*
 * Checks boosts, stats and the components that save them, against a save store in memory. The
 * fixture binds that store and the boost feature to the world; Stats components then draw on
 * boosts, a stats asset or another Stats when asked for a value. Initialize loads the boosts and
 * is left to the tests that need them. The savers are driven through Load and Save and their
 * effect is read both in the live values and in the stored text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/World.h"
#include "game/kit/boosts/MemoryKitSaves.h"
#include "game/kit/boosts/PlayerBoostFeature.h"
#include "game/kit/boosts/Save_Load_Stats.h"
#include "game/kit/boosts/Stats.h"
#include "game/kit/movement/MovementController.h"
#include "game/kit/movement/Save_Load_MovementSpeed.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using Type = PlayerBoostType;

/// A world with the kit's save store in memory and the boost store bound and loaded.
class Boosts : public testing::Test {
 protected:
  // The store is bound before the boost feature is injected, so that it is there to be found.
  Boosts() {
    world.services.Bind<IKitSaveStore>(&saves);
    world.services.Bind<PlayerBoostFeature>(&boosts);
    world.services.Inject(&boosts);
  }

  // The list and the flag are set in the setup callback. Without the second argument the stats
  // ignore boosts.
  Stats& MakeStats(std::vector<Stat> own, bool boosted = false) {
    return world.CreateObject("stats").AddComponent<Stats>([&](Stats& made) {
      made.stats = std::move(own);
      made.isBoostUsed = boosted;
    });
  }

  engine::World world;
  MemoryKitSaves saves;
  PlayerBoostFeature boosts;
};

TEST_F(Boosts, AFirstRunLoadsEveryBoostAsZeroAndAddsAreSavedInThePlayersFile) {
  std::vector<Type> told;
  // Added before Initialize, because loading itself tells of each boost, one notice per type, even
  // when nothing is stored.
  boosts.OnBoostChanged.Add([&](Type type) { told.push_back(type); });
  boosts.Initialize();
  EXPECT_EQ(told.size(), 8u);
  EXPECT_EQ(told.front(), Type::MovementSpeed);
  EXPECT_EQ(told.back(), Type::TotalIncome);
  EXPECT_EQ(boosts.boosts.size(), 8u);

  boosts.AddBoost(Type::MovementSpeed, 0.05f);
  boosts.AddBoost(Type::MovementSpeed, 0.05f);
  EXPECT_FLOAT_EQ(boosts.GetBoost(Type::MovementSpeed), 0.1f);
  EXPECT_TRUE(support::ExpectLog::Contains(
      engine::LogLevel::Info, "PlayerBoostFeature: Added 0.05% boost to MovementSpeed. New value: 0.1%"));
  boosts.AddBoost(Type::TipsIncome, 0.3f);
  // Removing a boost stores the text "0" rather than deleting the key, so a later load finds a
  // value.
  boosts.RemoveBoost(Type::TipsIncome);
  EXPECT_EQ(saves.LoadText("PlayerBoost_TipsIncome", KitSaveFile::Player), "0");

  // A second feature on the same store stands for a later run: it must read back 0.05 + 0.05 =
  // 0.1.
  PlayerBoostFeature later;
  world.services.Inject(&later);
  later.Initialize();
  EXPECT_FLOAT_EQ(later.GetBoost(Type::MovementSpeed), 0.1f);
}

// FromInt takes a position from 0 to 7 while ToInt gives the enum's own value, which starts at 1.
// They are therefore not inverses: passing one's result to the other moves on by one type, from
// ClearSpeed to ClearRadius.
TEST(PlayerBoostTypes, PositionsAndStoredValuesDifferByOne) {
  EXPECT_EQ(PlayerBoostTypeUtils::FromInt(0), Type::MovementSpeed);
  EXPECT_EQ(PlayerBoostTypeUtils::FromInt(7), Type::TotalIncome);
  EXPECT_EQ(PlayerBoostTypeUtils::ToInt(Type::MovementSpeed), 1);
  EXPECT_EQ(PlayerBoostTypeUtils::FromInt(PlayerBoostTypeUtils::ToInt(Type::ClearSpeed)), Type::ClearRadius);
  EXPECT_EQ(PlayerBoostTypeUtils::Count, 8);
  // The two values just outside the valid range. The error text must include the index, and
  // returning without a throw counts as a failure.
  for (int bad : {-1, 8}) {
    try {
      PlayerBoostTypeUtils::FromInt(bad);
      ADD_FAILURE() << bad;
    } catch (const std::out_of_range& error) {
      EXPECT_NE(
          std::string(error.what()).find("Invalid index " + std::to_string(bad) + " for PlayerBoostType."),
          std::string::npos);
    }
  }
}

// The boost is tied to the exact stat name "ClearSpead": 2 * (1 + 0.25) = 2.5, while "ClearSpeed"
// stays at 2. Names are matched by case too, so "gain" is unknown and reads 0.
TEST_F(Boosts, TheClearingSpeedAloneIsBoostedAndOnlyWhereBoostsAreUsed) {
  boosts.Initialize();
  boosts.AddBoost(Type::ClearSpeed, 0.25f);
  Stats& boosted = MakeStats({{"ClearSpead", 2}, {"ClearSpeed", 2}, {"Gain", 3}}, true);
  Stats& plain = MakeStats({{"ClearSpead", 2}});
  EXPECT_FLOAT_EQ(boosted.GetStat("ClearSpead"), 2.5f);
  EXPECT_FLOAT_EQ(boosted.GetStat("ClearSpeed"), 2);
  EXPECT_FLOAT_EQ(boosted.GetStat("Gain"), 3);
  EXPECT_FLOAT_EQ(boosted.GetStat("gain"), 0);
  EXPECT_FLOAT_EQ(plain.GetStat("ClearSpead"), 2);

  // A zone that reads the player's stats gets the player's boosts, whatever its own flag.
  Stats& zone = MakeStats({{"ClearSpead", 9}});
  // From here on the zone's own 9 is not read. The value and the boost flag both come from the
  // referenced stats.
  zone.SetReferenceStats(&boosted);
  EXPECT_FLOAT_EQ(zone.GetStat("ClearSpead"), 2.5f);
}

TEST_F(Boosts, AnAssetHidesTheOwnListWhichAloneTakesUpgrades) {
  Stats& stats = MakeStats({{"Gain", 1}});
  int upgrades = 0;
  stats.OnUpgrade.Add([&] { ++upgrades; });
  stats.AddOne("Gain");
  EXPECT_FLOAT_EQ(stats.GetStat("Gain"), 2);
  stats.statsData = std::make_shared<StatsData>();
  stats.statsData->stats = {{"Gain", 5}};
  // Reads now come from the asset, but upgrades still go to the component's own list: 1 + 1 + 2 =
  // 4 there, while GetStat gives the asset's 5.
  stats.AddTwo("Gain");
  stats.AddOne("Missing");
  // The upgrade of an unknown stat changes no value but is still announced, hence 3 notices.
  EXPECT_EQ(upgrades, 3);
  EXPECT_FLOAT_EQ(stats.GetStat("Gain"), 5);
  EXPECT_FLOAT_EQ(stats.stats[0].Value, 4);
}

// Callers can pass whatever transform they have met: no stats, no transform or a destroyed object
// all read as 0.
TEST_F(Boosts, AStatOfWhateverArrivesIsZeroWhenItHasNoStatsOrIsGone) {
  Stats& stats = MakeStats({{"Gain", 3}});
  engine::Object& bare = world.CreateObject("bare");
  EXPECT_FLOAT_EQ(Target_plus::GetStat(&stats.transform(), "Gain"), 3);
  EXPECT_FLOAT_EQ(Target_plus::GetStat(&bare.transform(), "Gain"), 0);
  EXPECT_FLOAT_EQ(Target_plus::GetStat(nullptr, "Gain"), 0);
  world.Destroy(stats.object());
  EXPECT_FLOAT_EQ(Target_plus::GetStat(&stats.transform(), "Gain"), 0);
}

// Each of the two refers to the other. Following the references without a check would never end,
// so the read has to stop, log and give 0.
TEST_F(Boosts, ReferencesInALoopReadZeroWithAnError) {
  Stats& a = MakeStats({});
  Stats& b = MakeStats({});
  a.SetReferenceStats(&b);
  b.SetReferenceStats(&a);
  support::ExpectLog::Error("form a loop");
  EXPECT_EQ(a.GetStat("Gain"), 0);
}

// The stored key is the saver's Key followed by the stat's name, such as "W_Gain". Loading
// replaces 3 by 7.5, while "fast" is no number and leaves Speed at 2.
TEST_F(Boosts, TheStatsSaverKeepsAnUnreadableValueAtItsAuthoredOneAndSavesOnEveryUpgrade) {
  engine::Object& worker = world.CreateObject("worker");
  Stats& stats = worker.AddComponent<Stats>([](Stats& made) { made.stats = {{"Gain", 3}, {"Speed", 2}}; });
  auto& saver = worker.AddComponent<Save_Load_Stats>([](auto& made) { made.Key = "W_"; });
  saves.SaveText("7.5", "W_Gain", KitSaveFile::FlopHouseSpecific);
  saves.SaveText("fast", "W_Speed", KitSaveFile::FlopHouseSpecific);
  saver.Load();
  EXPECT_FLOAT_EQ(stats.GetStat("Gain"), 7.5f);
  EXPECT_FLOAT_EQ(stats.GetStat("Speed"), 2);
  // There is no call to Save: the upgrade alone writes 2 + 1 as "3", and the other stat's text
  // stays "7.5".
  stats.AddOne("Speed");
  EXPECT_EQ(saves.LoadText("W_Speed", KitSaveFile::FlopHouseSpecific), "3");
  EXPECT_EQ(saves.LoadText("W_Gain", KitSaveFile::FlopHouseSpecific), "7.5");
}

// The speed lives in a config shared with the test, so loading shows directly in config->Speed.
// With nothing stored, the first load must leave the 4 alone.
TEST_F(Boosts, TheSpeedSaverWritesTheSharedAssetOnlyWhenItsKeyIsStored) {
  auto config = std::make_shared<MovementConfig>();
  config->Speed = 4;
  engine::Object& walker = world.CreateObject("walker");
  walker.AddComponent<MovementController>([&](auto& made) { made.config = config; });
  auto& saver = walker.AddComponent<Save_Load_MovementSpeed>([](auto& made) { made.Key = "P_"; });
  saver.Load();
  EXPECT_EQ(config->Speed, 4);
  config->Speed = 6;
  saver.Save();
  // Overwrites the speed after saving, so the 6 that follows can only come from the store.
  config->Speed = 1;
  saver.Load();
  EXPECT_EQ(config->Speed, 6);
  EXPECT_TRUE(saves.IsKeyPresent("P_MOVEMENT_SPEED", KitSaveFile::FlopHouseSpecific));
}

}  // namespace
}  // namespace game
