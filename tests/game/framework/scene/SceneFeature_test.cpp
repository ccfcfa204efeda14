/*
 * Checks how moves between mapped scenes are resolved, refused, stored and announced. Moves go
 * through the feature by offset, key or next and previous, while Enter loads through the world
 * directly and so sets a starting scene without storing anything. The fixture's shared journal
 * records the analytics calls, and some tests add their own event lines to it to prove the order.
 * Storage is checked by its change count and by preferences read back afresh.
 */
#include "game/framework/scene/SceneFeature.h"

#include <gtest/gtest.h>

#include "game/framework/scene/SceneFlowFixture.h"
#include "support/ExpectLog.h"

namespace game::testing_scene {
namespace {

using support::ExpectLog;

struct MoveCase {
  const char* from;
  // Counted from the place of `from` in the scene map, not in the build list.
  int offset;
  const char* arrivesIn;  // nullptr: refused
};
// GoogleTest finds this overload by the argument's type and uses it to show the parameter of a
// failing case as text.
void PrintTo(const MoveCase& move, std::ostream* out) {
  *out << move.from << " by " << move.offset << " -> " << (move.arrivesIn ? move.arrivesIn : "refused");
}

class SceneMoves : public SceneFlowTest, public testing::WithParamInterface<MoveCase> {};

// A refusal must come before any side effect: no event, no analytics line and no write to storage.
// An accepted move raises BeforeSceneLoaded once and stores both the place and the name.
TEST_P(SceneMoves, OnlyTargetsInsideTheMapAreReachedAndARefusalLeavesNoTrace) {
  const MoveCase& move = GetParam();
  Enter(move.from);
  int before = 0;
  feature->BeforeSceneLoaded.Add([&] { ++before; });
  // Drops what entering the scene logged, so a warning found below belongs to this move.
  ExpectLog::Clear();

  bool moving = feature->LoadSceneByOffset(move.offset);
  // Runs the work put off to the end of the frame, so a load queued in spite of a refusal would
  // show in the checks.
  world.FlushEndOfFrame();

  if (move.arrivesIn == nullptr) {
    EXPECT_FALSE(moving);
    EXPECT_TRUE(ExpectLog::Contains(engine::LogLevel::Warning, "Scene transition not possible."));
    EXPECT_EQ(world.activeScene().name(), move.from);
    EXPECT_EQ(before, 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(storage.Changes(), 0);
    return;
  }
  EXPECT_TRUE(moving);
  EXPECT_EQ(world.activeScene().name(), move.arrivesIn);
  EXPECT_EQ(before, 1);
  // Preferences built anew from the storage prove that the values were written out and not just
  // held in memory.
  auto next = Reread();
  EXPECT_EQ(next.GetString(SceneFeature::SceneSaveNameKey), move.arrivesIn);
  // The stored index and the stored name must mean the same entry. From FlopHouse1 by +2 the index
  // is 2, whose key is "three", the key found for FlopHouse3.
  EXPECT_EQ(*feature->FindSceneKeyByName(move.arrivesIn),
            map->sceneMapping[static_cast<size_t>(next.GetInt(SceneFeature::SceneSaveKey, -1))].SceneID);
}

// The map has places 0 to 2. FlopHouse3 by +1 gives 3, one past the end, and FlopHouse3 by -3
// gives -1, so both are refused. An offset of 0 is a real move that loads the same scene again.
// Workshop is in the build list but not in the map, so there is no place to count from.
INSTANTIATE_TEST_SUITE_P(
    Offsets, SceneMoves,
    testing::Values(MoveCase{"FlopHouse1", +1, "FlopHouse2"}, MoveCase{"FlopHouse2", -1, "FlopHouse1"},
                    MoveCase{"FlopHouse1", +2, "FlopHouse3"}, MoveCase{"FlopHouse2", 0, "FlopHouse2"},
                    MoveCase{"FlopHouse1", -1, nullptr}, MoveCase{"FlopHouse3", +1, nullptr},
                    MoveCase{"FlopHouse2", +2, nullptr}, MoveCase{"FlopHouse3", -3, nullptr},
                    MoveCase{"FlopHouse1", 1 << 30, nullptr}, MoveCase{"Workshop", +1, nullptr}));

// Pins the order that listeners rely on: analytics first, then the index is stored, then
// BeforeSceneLoaded while the old scene is still active, then the load. The name is stored only
// once the new scene is in, before OnSceneLoaded is raised.
TEST_F(SceneFlowTest, AChangeReportsStoresTellsTheOldSceneThenLoadsAndTellsTheNewOne) {
  Enter("FlopHouse1");
  // Both handlers read the scene and the preferences at the moment they are called, which is what
  // makes the order of the writes visible.
  feature->BeforeSceneLoaded.Add([&] {
    journal.push_back("before in " + world.activeScene().name() + " index " +
                      std::to_string(preferences->GetInt(SceneFeature::SceneSaveKey, -1)) + " name '" +
                      preferences->GetString(SceneFeature::SceneSaveNameKey) + "'");
  });
  feature->OnSceneLoaded.Add([&] {
    journal.push_back("loaded " + world.activeScene().name() + " name '" +
                      preferences->GetString(SceneFeature::SceneSaveNameKey) + "'");
  });

  ASSERT_TRUE(feature->GoToNextFlopHouse());

  // No frame is stepped in between: the whole change is over when GoToNextFlopHouse returns. The
  // name is still empty in the second line although index 1 is already stored.
  EXPECT_EQ(journal, (std::vector<std::string>{"analytics FlopHouse1->FlopHouse2",
                                               "before in FlopHouse1 index 1 name ''",
                                               "loaded FlopHouse2 name 'FlopHouse2'"}));
}

TEST_F(SceneFlowTest, AMapEntryWithoutAPathOrWithoutASceneIsRefusedBeforeAnythingIsStoredOrRaised) {
  // Lands at place 3, right after FlopHouse3, so that going on from there meets it. Its scene is
  // not in the build list.
  map->sceneMapping.push_back({"gone", "scenes/Demolished"});
  map->sceneMapping.push_back({"blank", ""});
  int before = 0;
  feature->BeforeSceneLoaded.Add([&] { ++before; });

  Enter("FlopHouse3");
  EXPECT_FALSE(feature->GoToNextFlopHouse());
  EXPECT_TRUE(ExpectLog::Contains(engine::LogLevel::Warning, "Scene does not exist: Demolished"));
  EXPECT_FALSE(feature->LoadScene("blank"));
  EXPECT_TRUE(ExpectLog::Contains(engine::LogLevel::Warning, "Scene path not found for key: blank"));
  EXPECT_FALSE(feature->LoadScene("nobody"));
  EXPECT_FALSE(feature->LoadScene("gone"));
  // The background load reports a refusal by a null result, where LoadScene returns false.
  EXPECT_EQ(feature->LoadSceneAsync("gone"), nullptr);

  world.FlushEndOfFrame();
  EXPECT_EQ(world.activeScene().name(), "FlopHouse3");
  EXPECT_EQ(before, 0);
  EXPECT_TRUE(journal.empty());
  // Enter bypasses the feature, so a change counted here could only come from one of the refused
  // moves.
  EXPECT_EQ(storage.Changes(), 0);
  EXPECT_FALSE(Reread().Has(SceneFeature::SceneSaveNameKey));
}

TEST_F(SceneFlowTest, AnEmptyMapOrNoMapRefusesEveryMove) {
  // The feature shares this config object, so emptying it after Initialize takes effect at once.
  map->sceneMapping.clear();
  Enter("FlopHouse1");
  EXPECT_FALSE(feature->GoToNextFlopHouse());
  EXPECT_TRUE(ExpectLog::Contains(engine::LogLevel::Warning, "No scenes available in mapping."));
  EXPECT_EQ(feature->GetCurrentFlopHouseName(), std::nullopt);

  ExpectLog::Error("No scene map");
  // A second feature on the same world, with a null map and no injected services: its moves and
  // its name lookup must give up early without touching either.
  SceneFeature bare(world);
  bare.Initialize(nullptr);
  EXPECT_FALSE(bare.GoToPreviousFlopHouse());
  EXPECT_FALSE(bare.LoadScene("one"));
  EXPECT_EQ(bare.GetCurrentFlopHouseName(), std::nullopt);
  bare.Dispose();
}

// The name is derived from the saved index and not from the active scene; no scene is entered in
// this test. Places 0 to 2 are valid, while 3, the negatives and 1 << 30 fall outside the map and
// give the first entry.
TEST_F(SceneFlowTest, TheSavedPlaceInTheMapNamesTheShelterAndAnyOtherFallsBackToTheFirst) {
  EXPECT_EQ(feature->GetCurrentFlopHouseName(), "FlopHouse1");  // nothing saved yet
  for (auto [saved, expected] : std::vector<std::pair<int, std::string>>{{0, "FlopHouse1"},
                                                                         {1, "FlopHouse2"},
                                                                         {2, "FlopHouse3"},
                                                                         {3, "FlopHouse1"},
                                                                         {-1, "FlopHouse1"},
                                                                         {-7, "FlopHouse1"},
                                                                         {1 << 30, "FlopHouse1"}}) {
    preferences->SetInt(SceneFeature::SceneSaveKey, saved);
    EXPECT_EQ(feature->GetCurrentFlopHouseName(), expected) << saved;
  }
}

TEST_F(SceneFlowTest, NamesAreTheFileNamesOfTheMappedPathsAndKeysAreFoundByThem) {
  // The name is what follows the last slash, without the extension: "content/scenes/Flop House
  // 4.json" becomes "Flop House 4". Spaces are kept.
  map->sceneMapping.push_back({"spaced", "content/scenes/Flop House 4.json"});
  map->sceneMapping.push_back({"twice", "scenes/FlopHouse1"});
  EXPECT_EQ(feature->GetSceneNameByKey("two"), "FlopHouse2");
  EXPECT_EQ(feature->GetSceneNameByKey("spaced"), "Flop House 4");
  EXPECT_EQ(feature->GetSceneNameByKey("missing"), std::nullopt);
  EXPECT_EQ(feature->FindSceneKeyByName("FlopHouse1"), "one");  // the first entry wins
  EXPECT_EQ(feature->FindSceneKeyByName("Flop House 4"), "spaced");
  // Names are compared whole; a shared beginning is no match.
  EXPECT_EQ(feature->FindSceneKeyByName("Flop"), std::nullopt);
  // Existence is asked of the build list, not of the map. Workshop is built but unmapped, and
  // "Flop House 4" is mapped but not built.
  EXPECT_TRUE(feature->SceneExists("Workshop"));
  EXPECT_FALSE(feature->SceneExists("Flop House 4"));
  EXPECT_TRUE(ExpectLog::Contains(engine::LogLevel::Warning, "Scene not found: Flop House 4"));
}

TEST_F(SceneFlowTest, TheBackgroundLoadStoresNothingAndEveryLoadIsAnnounced) {
  int loaded = 0;
  feature->OnSceneLoaded.Add([&] { ++loaded; });
  // Loaded through the world, not the feature, and still announced: OnSceneLoaded follows the
  // world's loads, whoever asked for them.
  Enter("LoadApp");
  EXPECT_EQ(loaded, 1);
  auto load = feature->LoadSceneAsync("two");
  ASSERT_NE(load, nullptr);
  // The background load needs frames to finish, unlike LoadScene, which is done on return.
  Frames(4);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(world.activeScene().name(), "FlopHouse2");
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(storage.Changes(), 0);
  EXPECT_TRUE(ExpectLog::Contains(engine::LogLevel::Info, "Scene loaded: FlopHouse2, Mode: Single"));
}

TEST_F(SceneFlowTest, AFeatureThatIsGoneOrDisposedNoLongerHearsTheWorld) {
  int heard = 0;
  {
    SceneFeature shortLived(world);
    shortLived.Initialize(map);
    shortLived.OnSceneLoaded.Add([&] { ++heard; });
    Enter("FlopHouse1");
  }
  Enter("FlopHouse2");  // must not reach the destroyed feature
  // Adds 10 instead of 1 so a wrong total names the culprit: 2 would mean the destroyed feature
  // still heard the world, 11 the disposed one.
  feature->OnSceneLoaded.Add([&] { heard += 10; });
  feature->Dispose();
  Enter("FlopHouse3");
  // Just the load of FlopHouse1, made while `shortLived` was alive and listening, is counted.
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace game::testing_scene
