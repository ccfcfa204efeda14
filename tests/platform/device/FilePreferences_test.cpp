/*
 * Runs FilePreferences over an in-memory storage, so that a reload is simply a second object built
 * on the same storage. Constructing one reads preferences.json and sets a damaged file aside;
 * setters change values in memory, and Save writes them out. The tests look at both sides, the
 * values the getters return and the files left in storage. Switching the storage to full makes its
 * writes and renames fail on demand.
 */
#include "platform/device/FilePreferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/device/MemoryStorage.h"
#include "support/ExpectLog.h"

namespace platform {
namespace {

TEST(FilePreferences, ValuesLastAcrossASaveAndReload) {
  MemoryStorage storage;
  {
    // The scope ends the first object before the second is built, so the values below can only
    // have come through storage, which outlives both.
    FilePreferences preferences(storage);
    preferences.SetInt("coins", -12);
    preferences.SetInt("big", std::numeric_limits<int>::max());
    preferences.SetFloat("music", 0.1f);
    preferences.SetFloat("whole", 2.0f);
    preferences.SetString("name", "Café \"Home\"\n");
    preferences.SetString("gone", "soon");
    preferences.Delete("gone");
    ASSERT_TRUE(preferences.Save());
  }
  FilePreferences reloaded(storage);
  EXPECT_EQ(reloaded.GetInt("coins"), -12);
  EXPECT_EQ(reloaded.GetInt("big"), std::numeric_limits<int>::max());
  EXPECT_EQ(reloaded.GetFloat("music"), 0.1f) << "floats come back bit for bit";
  EXPECT_EQ(reloaded.GetFloat("whole"), 2.0f);
  // The saved form must keep 2.0 apart from the integer 2, or this would return 2 instead of the
  // fallback.
  EXPECT_EQ(reloaded.GetInt("whole", 7), 7) << "a float that happens to be whole stays a float";
  EXPECT_EQ(reloaded.GetString("name"), "Café \"Home\"\n");
  EXPECT_FALSE(reloaded.Has("gone"));
}

TEST(FilePreferences, MissingAndMistypedKeysGiveTheFallback) {
  MemoryStorage storage;
  FilePreferences preferences(storage);
  preferences.SetInt("count", 3);
  preferences.SetString("label", "x");
  preferences.SetFloat("ratio", 0.5f);
  EXPECT_EQ(preferences.GetInt("absent", 9), 9);
  EXPECT_EQ(preferences.GetString("absent", "fallback"), "fallback");
  EXPECT_EQ(preferences.GetInt("label", 4), 4);
  EXPECT_EQ(preferences.GetInt("ratio", 4), 4);
  EXPECT_EQ(preferences.GetString("count", "s"), "s");
  // The conversion works one way only: an integer is readable as a float, while GetInt on the
  // float "ratio" gives its fallback.
  EXPECT_EQ(preferences.GetFloat("count"), 3.0f) << "an integer reads as a float";
  EXPECT_EQ(preferences.GetFloat("label", 1.5f), 1.5f);

  preferences.SetInt("label", 1);
  EXPECT_EQ(preferences.GetInt("label"), 1) << "setting another type replaces the value";
  // Both calls are refused and neither clears the key, so the 0.5 set earlier is still there.
  preferences.SetFloat("ratio", std::nanf(""));
  preferences.SetFloat("ratio", std::numeric_limits<float>::infinity());
  EXPECT_EQ(preferences.GetFloat("ratio"), 0.5f) << "values that are not finite are refused";
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "not finite"));

  preferences.DeleteAll();
  EXPECT_FALSE(preferences.Has("count"));
  ASSERT_TRUE(preferences.Save());
  EXPECT_EQ(storage.Read("preferences.json"), "{}\n");
}

TEST(FilePreferences, NothingIsWrittenUntilSave) {
  MemoryStorage storage;
  FilePreferences preferences(storage);
  preferences.SetInt("a", 1);
  EXPECT_FALSE(storage.Exists("preferences.json"));
  ASSERT_TRUE(preferences.Save());
  EXPECT_TRUE(storage.Exists("preferences.json"));
}

TEST(FilePreferences, ADamagedFileIsKeptAsideAndDefaultsAreUsed) {
  // The texts fail in different ways. "[1, 2]" is valid JSON but not an object, so a successful
  // parse alone does not make a file usable.
  const char* damaged[] = {"{\"coins\": 3", "[1, 2]", "", "\x01\x02 binary"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    MemoryStorage storage;
    ASSERT_TRUE(storage.Write("preferences.json", text));
    // The constructor does the moving: by the next line the text is under the damaged name and
    // preferences.json is gone, which leaves Save free to write a new file.
    FilePreferences preferences(storage);
    EXPECT_FALSE(preferences.Has("coins"));
    EXPECT_EQ(storage.Read("preferences.damaged.json"), text);
    EXPECT_FALSE(storage.Exists("preferences.json"));
    EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "damaged"));
    preferences.SetInt("coins", 1);
    ASSERT_TRUE(preferences.Save());
    EXPECT_EQ(FilePreferences(storage).GetInt("coins"), 1);
  }
}

TEST(FilePreferences, EachDamagedFileIsKeptApartAndOneThatCannotBeIsNeverWrittenOver) {
  MemoryStorage storage;
  // Each pass builds an object only for what its constructor does. The second and third files find
  // the earlier names taken and go to -2 and -3.
  for (const char* text : {"{\"first\"", "[\"second\"]", "third"}) {
    ASSERT_TRUE(storage.Write("preferences.json", text));
    FilePreferences preferences(storage);
  }
  EXPECT_EQ(storage.Read("preferences.damaged.json"), "{\"first\"");
  EXPECT_EQ(storage.Read("preferences.damaged-2.json"), "[\"second\"]");
  EXPECT_EQ(storage.Read("preferences.damaged-3.json"), "third");

  // Nowhere to keep it: the damaged file stays, and saving refuses to replace it.
  ASSERT_TRUE(storage.Write("preferences.json", "fourth"));
  // The storage is full only while the constructor runs, so that setting the file aside fails.
  // Space is back before Save, which means its refusal comes from the damaged file still being
  // there and not from a full disk.
  storage.SetFull(true);
  FilePreferences preferences(storage);
  storage.SetFull(false);
  preferences.SetInt("coins", 1);
  EXPECT_FALSE(preferences.Save());
  EXPECT_EQ(storage.Read("preferences.json"), "fourth");
}

TEST(FilePreferences, ValuesOfOtherKindsAreDroppedOneByOne) {
  MemoryStorage storage;
  // The limits are those of the stored types. 99999999999 is above the largest int, 2147483647,
  // and 1e300 is far above the largest float, about 3.4e38; -2147483648 is exactly the smallest
  // int and is kept.
  ASSERT_TRUE(storage.Write("preferences.json",
                            R"({"ok": 5, "flag": true, "list": [1], "huge": 99999999999, "none": null,
                                "tiny": -2147483648, "far": 1e300, "text": "t"})"));
  FilePreferences preferences(storage);
  EXPECT_EQ(preferences.GetInt("ok"), 5);
  EXPECT_EQ(preferences.GetInt("tiny"), std::numeric_limits<int>::min());
  EXPECT_EQ(preferences.GetString("text"), "t");
  for (const char* dropped : {"flag", "list", "huge", "none", "far"}) {
    EXPECT_FALSE(preferences.Has(dropped)) << dropped;
  }
  EXPECT_FALSE(storage.Exists("preferences.damaged.json")) << "a readable file is not set aside";
}

TEST(FilePreferences, AFailedSaveReportsAndKeepsTheLastGoodFile) {
  MemoryStorage storage;
  FilePreferences preferences(storage);
  preferences.SetInt("level", 2);
  ASSERT_TRUE(preferences.Save());
  storage.SetFull(true);
  preferences.SetInt("level", 3);
  EXPECT_FALSE(preferences.Save());
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "Could not save"));
  EXPECT_EQ(preferences.GetInt("level"), 3) << "the value in memory is not lost";
  // A fresh object sees only what storage holds, which is still the 2 from the first save.
  EXPECT_EQ(FilePreferences(storage).GetInt("level"), 2);
}

}  // namespace
}  // namespace platform
