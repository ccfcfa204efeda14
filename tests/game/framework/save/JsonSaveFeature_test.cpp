/*
 * Checks a key-value store that keeps its values as texts in JSON files, one for each save variant
 * and, for the shelter variant, one for each scene. Tests act through the store and then read the
 * storage directly to see what was written, or write to it behind the store's back. They hold the
 * store to three promises: a call sees what is on disk at that moment, a file that cannot be
 * understood is set aside before it is replaced, and a failed write stays pending until a pause or
 * scene change.
 */
#include "game/framework/save/JsonSaveFeature.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/framework/hub/MonoFeature.h"
#include "platform/device/FileStorage.h"
#include "platform/device/MemoryStorage.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using engine::LogLevel;
using support::ExpectLog;

/// A memory folder in which one file can be made unreadable.
class FlakyStorage : public platform::MemoryStorage {
 public:
  std::string unreadable;
  std::optional<std::string> Read(std::string_view name, std::string* error = nullptr) const override {
    // Only Read is made to fail, so the store can still move the file by name.
    if (name == unreadable) {
      if (error) *error = "cannot read '" + unreadable + "': permission denied";
      return std::nullopt;
    }
    return MemoryStorage::Read(name, error);
  }
};

class JsonSaveFeatureTest : public testing::Test {
 protected:
  JsonSaveFeatureTest() {
    world.buildList = {"FlopHouse1", "FlopHouse2"};
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.Inject(&store);
    // Comes last because the shelter file is named after the active scene.
    EnterScene("FlopHouse1");
  }

  void EnterScene(const std::string& name) {
    // Added first so that a scene outside the build list can be loaded too; a repeated entry does
    // no harm. The assertion sits in this void helper because GoogleTest's fatal assertions cannot
    // be used in a constructor, and a failure leaves just the helper, not the test.
    world.buildList.push_back(name);
    ASSERT_TRUE(world.LoadScene(name));
  }

  // The marker for a missing file is not valid JSON, so Json throws on it instead of comparing an
  // empty value.
  std::string File(const std::string& name) { return storage.Read(name).value_or("<missing>"); }
  nlohmann::json Json(const std::string& name) { return nlohmann::json::parse(File(name)); }

  engine::World world;
  FlakyStorage storage;
  // Declared after the world and the storage it is injected with, so it is destroyed before them.
  JsonSaveFeature store;
};

TEST_F(JsonSaveFeatureTest, ValuesAreTextsInParallelListsAndEverySaveKeepsTheOtherKeys) {
  store.Save(true, "IsNoAds", SaveFileVariant::General);
  store.Save(uint64_t{40}, "Gem", SaveFileVariant::General);
  store.Save(2.5f, "PlayerBoost_Speed", SaveFileVariant::Player);
  store.Save(uint64_t{1250}, "Money", SaveFileVariant::FlopHouseSpecific);
  store.Save(37, "TotalXp", SaveFileVariant::FlopHouseSpecific);
  // Saving Money again replaces its text at the place it already has, so the lists read Money,
  // TotalXp and 1300, 37.
  store.Save(uint64_t{1300}, "Money", SaveFileVariant::FlopHouseSpecific);

  EXPECT_EQ(Json("GeneralData.json"),
            nlohmann::json::parse(R"({"Data": {"keys": ["IsNoAds", "Gem"], "values": ["True", "40"]}})"));
  EXPECT_EQ(Json("PlayerData.json")["Data"]["values"], nlohmann::json::array({"2.5"}));
  EXPECT_EQ(Json("FlopHouse1Data.json"),
            nlohmann::json::parse(R"({"Data": {"keys": ["Money", "TotalXp"], "values": ["1300", "37"]}})"));
  EXPECT_NE(File("GeneralData.json").find("\n    "), std::string::npos) << "written indented";

  EXPECT_EQ(store.Load<uint64_t>("Money", 0, SaveFileVariant::FlopHouseSpecific), 1300u);
  EXPECT_TRUE(store.Load("IsNoAds", false, SaveFileVariant::General));
  EXPECT_FLOAT_EQ(store.Load("PlayerBoost_Speed", 0.0f, SaveFileVariant::Player), 2.5f);
  EXPECT_EQ(store.Load("Absent", "none", SaveFileVariant::General), "none");
  EXPECT_TRUE(store.IsKeyPresent("Gem", SaveFileVariant::General));
  EXPECT_FALSE(store.IsKeyPresent("Gem", SaveFileVariant::Player));
}

TEST_F(JsonSaveFeatureTest, TheShelterFileFollowsTheActiveScene) {
  store.Save(uint64_t{10}, "Money", SaveFileVariant::FlopHouseSpecific);
  EnterScene("FlopHouse2");
  // The new scene's file does not exist yet, and the 10 saved in the first scene must not show
  // through.
  EXPECT_EQ(store.Load<uint64_t>("Money", 0, SaveFileVariant::FlopHouseSpecific), 0u);
  store.Save(uint64_t{5}, "Money", SaveFileVariant::FlopHouseSpecific);
  EXPECT_EQ(Json("FlopHouse2Data.json")["Data"]["values"], nlohmann::json::array({"5"}));
  EXPECT_EQ(Json("FlopHouse1Data.json")["Data"]["values"], nlohmann::json::array({"10"}));
  EXPECT_EQ(*store.GetSavePath(SaveFileVariant::FlopHouseSpecific), "FlopHouse2Data.json");
}

TEST_F(JsonSaveFeatureTest, AChangeOnDiskIsSeenByTheNextCall) {
  store.Save(1, "Level", SaveFileVariant::General);
  ASSERT_EQ(store.Load("Level", 0, SaveFileVariant::General), 1);
  // Written past the store, which must notice it and, at the save below, keep the key Other that
  // it never saved itself.
  storage.Write("GeneralData.json", R"({"Data":{"keys":["Level","Other"],"values":["9","x"]}})");
  EXPECT_EQ(store.Load("Level", 0, SaveFileVariant::General), 9);
  store.Save(10, "Level", SaveFileVariant::General);
  EXPECT_EQ(Json("GeneralData.json")["Data"]["keys"], nlohmann::json::array({"Level", "Other"}));
  storage.Remove("GeneralData.json");
  EXPECT_FALSE(store.IsKeyPresent("Level", SaveFileVariant::General));
}

TEST_F(JsonSaveFeatureTest, DuplicateKeysKeepTheLaterValueAndAreWrittenOnce) {
  // A stands at places 0 and 2. The later text 3 wins but takes the first place, so the save
  // writes A, B with 3, 4.
  storage.Write("GeneralData.json", R"({"Data":{"keys":["A","B","A"],"values":["1","2","3"]}})");
  EXPECT_EQ(store.Load("A", 0, SaveFileVariant::General), 3);
  store.Save(4, "B", SaveFileVariant::General);
  EXPECT_EQ(Json("GeneralData.json")["Data"]["keys"], nlohmann::json::array({"A", "B"}));
  EXPECT_EQ(Json("GeneralData.json")["Data"]["values"], nlohmann::json::array({"3", "4"}));
}

TEST_F(JsonSaveFeatureTest, ReadingAndDeletingAbsentKeysNeverWrites) {
  store.Save(1, "Kept", SaveFileVariant::General);
  storage.Write("GeneralData.json", R"({"Data":{"keys":["Kept","Bad"],"values":["1","abc"]}})");
  // Counted after the set-up writes, so an equal count later proves that neither the failed
  // conversion nor the deletions of absent keys touched the storage.
  int changes = storage.Changes();
  EXPECT_EQ(store.Load("Bad", 5, SaveFileVariant::General), 5);
  EXPECT_TRUE(ExpectLog::Contains(LogLevel::Warning, "Conversion failed for key 'Bad'"));
  store.DeleteKey("Absent", SaveFileVariant::General);
  store.DeleteKey("Absent", SaveFileVariant::Player);
  EXPECT_EQ(storage.Changes(), changes);
  EXPECT_FALSE(storage.Exists("PlayerData.json"));

  store.DeleteKey("Kept", SaveFileVariant::General);
  // Bad stays in the file although it could not be read as a number.
  EXPECT_EQ(Json("GeneralData.json")["Data"]["keys"], nlohmann::json::array({"Bad"}));
  store.Clear(SaveFileVariant::General);
  EXPECT_FALSE(storage.Exists("GeneralData.json"));
}

TEST_F(JsonSaveFeatureTest, TheStaticClearDeletesTheFileOfTheNamedSceneOnly) {
  store.Save(1, "Here", SaveFileVariant::FlopHouseSpecific);
  EnterScene("FlopHouse2");
  store.Save(2, "There", SaveFileVariant::FlopHouseSpecific);
  store.Save(3, "All", SaveFileVariant::General);

  JsonSaveFeature::ClearStatic(SaveFileVariant::FlopHouseSpecific, "FlopHouse1", storage);
  EXPECT_EQ(storage.List(), (std::vector<std::string>{"FlopHouse2Data.json", "GeneralData.json"}));
  JsonSaveFeature::ClearStatic(SaveFileVariant::General, "", storage);
  EXPECT_FALSE(storage.Exists("GeneralData.json"));
  // The store sees the change on disk at its next call.
  EXPECT_EQ(store.Load("All", 0, SaveFileVariant::General), 0);
  EXPECT_EQ(store.Load("There", 0, SaveFileVariant::FlopHouseSpecific), 2);
  // The shelter variant means the first scene's file again only after going back there, and the
  // store must not bring back the deleted key.
  EnterScene("FlopHouse1");
  EXPECT_FALSE(store.IsKeyPresent("Here", SaveFileVariant::FlopHouseSpecific));
}

TEST_F(JsonSaveFeatureTest, BlankFilesAndFilesWithoutDataReadAsEmpty) {
  storage.Write("GeneralData.json", "");
  storage.Write("PlayerData.json", "{}");
  EXPECT_EQ(store.Load("A", 1, SaveFileVariant::General), 1);
  EXPECT_EQ(store.Load("A", 1, SaveFileVariant::Player), 1);
  store.Save(2, "A", SaveFileVariant::General);
  EXPECT_EQ(store.Load("A", 1, SaveFileVariant::General), 2);
  // No copy was set aside: files like these count as empty, not as damaged.
  EXPECT_EQ(storage.List(), (std::vector<std::string>{"GeneralData.json", "PlayerData.json"}));
}

TEST_F(JsonSaveFeatureTest, DamagedFilesReadAsEmptyAndAreKeptAsideBeforeTheNextSave) {
  const char* damaged[] = {
      R"(not json at all)",
      R"({"Data":{"keys":["Money","TotalXp"],"values":["1250")",     // cut off
      R"([1, 2, 3])",                                                // not an object
      R"({"Data":"Money"})",                                         // Data of the wrong shape
      R"({"Data":{"keys":["Money"],"values":[1250]}})",              // a value that is not a text
      R"({"Data":{"keys":["Money","TotalXp"],"values":["1250"]}})",  // lists of unequal length
      R"({"Data":{"keys":["Money"],"values":["1250"]},)",            // trailing garbage
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    // Removes the .damaged copy of the previous round too, or the next one would be named
    // .damaged-2.
    for (const auto& name : storage.List()) storage.Remove(name);
    storage.Write("FlopHouse1Data.json", text);
    ExpectLog::Error("Load failed: 'FlopHouse1Data.json'");
    EXPECT_EQ(store.Load<uint64_t>("Money", 7, SaveFileVariant::FlopHouseSpecific), 7u);
    EXPECT_FALSE(store.IsKeyPresent("Money", SaveFileVariant::FlopHouseSpecific));
    EXPECT_EQ(File("FlopHouse1Data.json"), text) << "reading never changes the file";

    store.Save(uint64_t{3}, "Money", SaveFileVariant::FlopHouseSpecific);
    // The save starts from nothing and writes just its own key, so the earlier text lives on in
    // this copy alone.
    EXPECT_EQ(File("FlopHouse1Data.json.damaged"), text);
    EXPECT_EQ(Json("FlopHouse1Data.json")["Data"]["values"], nlohmann::json::array({"3"}));
  }
  // A second damaged copy does not replace the first one kept.
  storage.Write("FlopHouse1Data.json", "{");
  // No load comes before, so the save itself must find the damage and make the copy.
  ExpectLog::Error("Load failed");
  store.Save(uint64_t{4}, "Money", SaveFileVariant::FlopHouseSpecific);
  EXPECT_TRUE(storage.Exists("FlopHouse1Data.json.damaged"));
  EXPECT_EQ(File("FlopHouse1Data.json.damaged-2"), "{");
}

TEST_F(JsonSaveFeatureTest, ADamagedFileIsReportedOnceUntilItChanges) {
  storage.Write("GeneralData.json", "{oops");
  ExpectLog::Error("Load failed");
  // The same text is asked for three times, but the log must gain a single error line, which the
  // loop below counts.
  for (int i = 0; i < 3; ++i) store.Load("A", 0, SaveFileVariant::General);
  int errors = 0;
  for (const auto& line : ExpectLog::Lines()) errors += line.level == LogLevel::Error ? 1 : 0;
  EXPECT_EQ(errors, 1);
}

TEST_F(JsonSaveFeatureTest, AFileWithOtherMembersButNoDataIsKeptAsideRatherThanLost) {
  storage.Write("GeneralData.json", R"({"Progress":{"Money":"5"}})");
  EXPECT_EQ(store.Load("Money", 0, SaveFileVariant::General), 0);
  EXPECT_TRUE(ExpectLog::Contains(LogLevel::Warning, "holds no Data"));
  // The file is valid JSON with members the store does not know. That earns a warning rather than
  // an error, yet overwriting it would lose the 5.
  store.Save(1, "Money", SaveFileVariant::General);
  EXPECT_EQ(File("GeneralData.json.damaged"), R"({"Progress":{"Money":"5"}})");
}

TEST_F(JsonSaveFeatureTest, WhenTheDamagedFileCannotBeKeptAsideItIsNotOverwritten) {
  storage.Write("GeneralData.json", "{cut");
  ExpectLog::Error("Load failed");
  store.Load("A", 0, SaveFileVariant::General);
  // With the storage full the copy cannot be made, and the save must then give up rather than
  // destroy the only text left.
  storage.SetFull(true);
  ExpectLog::Error("Save failed: the damaged 'GeneralData.json' could not be kept aside");
  store.Save(1, "A", SaveFileVariant::General);
  EXPECT_EQ(File("GeneralData.json"), "{cut");
  EXPECT_EQ(storage.List(), std::vector<std::string>{"GeneralData.json"});
}

TEST_F(JsonSaveFeatureTest, AnUnreadableFileIsNeverOverwritten) {
  storage.Write("PlayerData.json", R"({"Data":{"keys":["Token"],"values":["8"]}})");
  storage.unreadable = "PlayerData.json";
  ExpectLog::Error("Load failed: cannot read 'PlayerData.json'");
  EXPECT_EQ(store.Load<uint64_t>("Token", 0, SaveFileVariant::Player), 0u);
  store.Save(uint64_t{1}, "Token", SaveFileVariant::Player);
  // The save has to move the file without reading it. Reads are restored just so that the test can
  // look at the new PlayerData.json.
  storage.unreadable.clear();
  EXPECT_EQ(Json("PlayerData.json.damaged")["Data"]["values"], nlohmann::json::array({"8"}));
  EXPECT_EQ(Json("PlayerData.json")["Data"]["values"], nlohmann::json::array({"1"}));
}

TEST_F(JsonSaveFeatureTest, AFailedWriteLeavesTheOldFileAndIsWrittenAtTheNextSync) {
  MonoFeature mono(world);
  world.services.Bind<MonoFeature>(&mono);
  // The fixture's store was injected before MonoFeature was bound; this one is injected after it
  // and so receives the pause calls.
  JsonSaveFeature hooked;
  world.services.Inject(&hooked);

  hooked.Save(uint64_t{100}, "Money", SaveFileVariant::FlopHouseSpecific);
  std::string before = File("FlopHouse1Data.json");
  storage.SetFull(true);
  ExpectLog::Error("Save failed: ");
  // The write fails, so the file keeps 100 while the store holds 250 in memory and counts it as
  // unwritten.
  hooked.Save(uint64_t{250}, "Money", SaveFileVariant::FlopHouseSpecific);
  EXPECT_EQ(File("FlopHouse1Data.json"), before);
  // Within the run the change is not lost, and the next chance to write it takes it.
  EXPECT_EQ(hooked.Load<uint64_t>("Money", 0, SaveFileVariant::FlopHouseSpecific), 250u);
  EXPECT_TRUE(hooked.HasUnwrittenChanges());
  storage.SetFull(false);
  mono.PauseEntry(false);
  EXPECT_TRUE(hooked.HasUnwrittenChanges()) << "a resume is no reason to write";
  mono.PauseEntry(true);
  EXPECT_FALSE(hooked.HasUnwrittenChanges());
  EXPECT_EQ(Json("FlopHouse1Data.json")["Data"]["values"], nlohmann::json::array({"250"}));

  storage.SetFull(true);
  hooked.Save(uint64_t{300}, "Money", SaveFileVariant::FlopHouseSpecific);
  storage.SetFull(false);
  // The pending 300 must go to FlopHouse1Data.json, so the store has to use the file of the scene
  // being left, not of the one entered.
  EnterScene("FlopHouse2");  // leaving the shelter writes what its file still lacks
  EXPECT_EQ(Json("FlopHouse1Data.json")["Data"]["values"], nlohmann::json::array({"300"}));
}

TEST_F(JsonSaveFeatureTest, ASceneNameNeverLeadsOutOfTheDataFolder) {
  EXPECT_EQ(JsonSaveFeature::ShelterFileName("FlopHouse1"), "FlopHouse1Data.json");
  // An escaped character becomes a dash and two hex digits: a slash is -2F, a space -20. The dot
  // at the very start is escaped as -2E, while the later dots stay. The dash itself becomes -2D,
  // so that a name containing one cannot be mistaken for an escaped name.
  EXPECT_EQ(JsonSaveFeature::ShelterFileName("../../etc/x"), "-2E.-2F..-2Fetc-2FxData.json");
  EXPECT_EQ(JsonSaveFeature::ShelterFileName("Flop House-2"), "Flop-20House-2D2Data.json");
  EXPECT_NE(JsonSaveFeature::ShelterFileName("a b"), JsonSaveFeature::ShelterFileName("a_b"));

  support::TempFolder folder;
  std::string error;
  // The store's folder sits one level below the temporary one, so a file that escaped by ../ would
  // still be met by the walk from the top.
  auto disk = platform::FileStorage::Open(folder.Path() / "data", &error);
  ASSERT_NE(disk, nullptr) << error;
  engine::World other;
  other.services.Bind<engine::World>(&other);
  other.services.Bind<engine::IStorage>(disk.get());
  JsonSaveFeature onDisk;
  other.services.Inject(&onDisk);
  for (std::string scene : {"../escape", "/tmp/abs", "Flop House 2"}) {
    other.buildList.push_back(scene);
    ASSERT_TRUE(other.LoadScene(scene));
    onDisk.Save(uint64_t{1}, "Money", SaveFileVariant::FlopHouseSpecific);
    EXPECT_EQ(onDisk.Load<uint64_t>("Money", 0, SaveFileVariant::FlopHouseSpecific), 1u) << scene;
  }
  std::vector<std::string> inside;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (entry.is_regular_file())
      inside.push_back(std::filesystem::relative(entry.path(), folder.Path()).string());
  }
  // Directory walks come in no fixed order, so the names are sorted before the comparison.
  std::sort(inside.begin(), inside.end());
  EXPECT_EQ(inside, (std::vector<std::string>{"data/-2E.-2FescapeData.json", "data/-2Ftmp-2FabsData.json",
                                              "data/Flop-20House-202Data.json"}));
}

TEST_F(JsonSaveFeatureTest, AnUnknownVariantIsRefusedWithAnError) {
  // For a number that is no known variant the load must return the given default and the save must
  // write nothing, rather than fall back to one of the real files.
  auto bad = static_cast<SaveFileVariant>(7);
  ExpectLog::Error("Unknown save file variant 7");
  EXPECT_EQ(store.Load("A", 3, bad), 3);
  store.Save(1, "A", bad);
  EXPECT_TRUE(storage.List().empty());
}

}  // namespace
}  // namespace game
