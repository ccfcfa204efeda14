/*
 * Holds the folder on disk and the in-memory storage to one contract, so that tests using the
 * in-memory one can stand in for real files. The fixture picks the implementation from its
 * parameter and the contract tests see only the IStorage interface. Separate tests then cover what
 * the contract cannot: where files land on disk, what a failed write leaves behind, how the data
 * folder is chosen, and how the simulated full disk behaves.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/device/FileStorage.h"
#include "platform/device/MemoryStorage.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// The contract every storage keeps, run against the folder on disk and the one in memory.
class StorageContract : public testing::TestWithParam<bool> {
 protected:
  // True opens a FileStorage in a temporary folder, and false uses MemoryStorage, which leaves
  // folder_ unused. If opening fails, the assertion in SetUp keeps the test body from running with
  // a null storage_.
  void SetUp() override {
    if (GetParam()) {
      std::string error;
      auto files = FileStorage::Open(folder_.Path() / "data", &error);
      ASSERT_TRUE(files) << error;
      storage_ = std::move(files);
    } else {
      storage_ = std::make_unique<MemoryStorage>();
    }
  }

  support::TempFolder folder_;
  std::unique_ptr<engine::IStorage> storage_;
};

TEST_P(StorageContract, WritesReadsAppendsRenamesAndRemoves) {
  auto& storage = *storage_;
  EXPECT_EQ(storage.Read("save.json"), std::nullopt);
  // Starting from a non-empty text proves that Read clears the error for an absent file and does
  // not merely leave it alone.
  std::string error = "stale";
  EXPECT_EQ(storage.Read("save.json", &error), std::nullopt);
  EXPECT_EQ(error, "") << "an absent file is not an error";
  EXPECT_FALSE(storage.Exists("save.json"));

  ASSERT_TRUE(storage.Write("save.json", "first"));
  // The length is given because building the string from the literal alone would stop at the nul
  // after 6 characters. The whole is 6 + 1 + 8 = 15 bytes.
  ASSERT_TRUE(storage.Write("save.json", std::string("second\0with nul", 15)));
  EXPECT_EQ(storage.Read("save.json"), std::string("second\0with nul", 15));
  EXPECT_EQ(storage.Size("save.json"), 15u);
  ASSERT_TRUE(storage.Write("empty.txt", ""));
  EXPECT_EQ(storage.Read("empty.txt"), "") << "an empty file is present, not absent";

  ASSERT_TRUE(storage.AppendLine("log.jsonl", "one"));
  ASSERT_TRUE(storage.AppendLine("log.jsonl", "two"));
  EXPECT_EQ(storage.Read("log.jsonl"), "one\ntwo\n");

  ASSERT_TRUE(storage.Rename("log.jsonl", "save.json"));
  EXPECT_EQ(storage.Read("save.json"), "one\ntwo\n") << "rename replaces the target";
  EXPECT_FALSE(storage.Exists("log.jsonl"));
  EXPECT_FALSE(storage.Rename("log.jsonl", "other.txt").Ok()) << "nothing to rename";

  // Names are expected in sorted order, although a folder on disk can be read in any order.
  EXPECT_EQ(storage.List(), (std::vector<std::string>{"empty.txt", "save.json"}));
  ASSERT_TRUE(storage.Remove("save.json"));
  EXPECT_TRUE(storage.Remove("save.json")) << "removing an absent file succeeds";
  EXPECT_EQ(storage.List(), (std::vector<std::string>{"empty.txt"}));
}

TEST_P(StorageContract, RefusesNamesThatAreNotPlainFileNames) {
  struct Case {
    const char* name;
    const char* reason;
  };
  // A name can break several rules, and the reason shows which is reported:
  // "saves/../../outside.txt" is refused for leading out, not for its slashes. "saves/slot.json"
  // would stay inside the folder but is refused too, since names are flat.
  const Case cases[] = {
      {"", "empty"},
      {"/etc/passwd", "absolute"},
      {"..", "leads out"},
      {"../outside.txt", "leads out"},
      {"saves/../../outside.txt", "leads out"},
      {"saves/slot.json", "not a plain file name"},
      {".hidden", "starts with a dot"},
      {"back\\slash", "not a plain file name"},
      {"new\nline", "not a plain file name"},
      {"space name", "not a plain file name"},
  };
  auto& storage = *storage_;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto written = storage.Write(c.name, "x");
    EXPECT_FALSE(written.Ok());
    EXPECT_NE(written.error.find(c.reason), std::string::npos) << written.error;
    EXPECT_FALSE(storage.AppendLine(c.name, "x").Ok());
    EXPECT_FALSE(storage.Rename("fine.txt", c.name).Ok());
    EXPECT_FALSE(storage.Remove(c.name).Ok());
    EXPECT_FALSE(storage.Exists(c.name));
    // A refused name and an absent file look the same to Exists and Size; of the reading calls,
    // only Read gives the reason, through its error text.
    EXPECT_EQ(storage.Size(c.name), std::nullopt);
    std::string error;
    EXPECT_EQ(storage.Read(c.name, &error), std::nullopt);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // An empty list shows that none of the refused calls left a file behind under some altered name.
  EXPECT_EQ(storage.List(), std::vector<std::string>{});
  // The longest accepted name is 128 characters; one more is refused.
  EXPECT_TRUE(storage.Write(std::string(128, 'a'), "x"));
  EXPECT_FALSE(storage.Write(std::string(129, 'a'), "x").Ok());
}

INSTANTIATE_TEST_SUITE_P(Storage, StorageContract, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnDisk" : "InMemory"; });

TEST(FileStorage, KeepsEverythingInsideItsFolder) {
  support::TempFolder folder;
  std::string error;
  auto storage = FileStorage::Open(folder.Path() / "a" / "b", &error);
  ASSERT_TRUE(storage) << error;
  ASSERT_TRUE(storage->Write("kept.txt", "inside"));
  // The path would lead to folder "a", one level above the storage but still inside the temporary
  // folder, so the test can look for the file there.
  ASSERT_FALSE(storage->Write("../escaped.txt", "outside").Ok());
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "a" / "b" / "kept.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "a" / "escaped.txt"));
  // A default-made directory_iterator marks the end, so the distance is the number of entries.
  // Counting on disk also catches files that List might not report.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "a" / "b"), {}), 1)
      << "no temporary or probe file is left behind";
}

TEST(FileStorage, FailedWriteLeavesTheOldFileWhole) {
  support::TempFolder folder;
  std::string error;
  auto storage = FileStorage::Open(folder.Path(), &error);
  ASSERT_TRUE(storage) << error;
  ASSERT_TRUE(storage->Write("save.json", "old and whole"));

  // Something in the way of the temporary file makes the write fail before anything is replaced.
  std::filesystem::create_directory(folder.Path() / FileStorage::TemporaryName("save.json"));
  // TemporaryName tells the test which name Write uses first. A folder already holds that name, so
  // the new text cannot be written and save.json is never touched.
  auto blocked = storage->Write("save.json", "new");
  EXPECT_FALSE(blocked.Ok());
  EXPECT_NE(blocked.error.find("save.json"), std::string::npos) << blocked.error;
  EXPECT_EQ(storage->Read("save.json"), "old and whole");

  // A folder where the file should be makes the final rename fail; the temporary file goes away.
  std::filesystem::create_directory(folder.Path() / "slot.json");
  // The file inside keeps the folder from being empty, so a rename cannot simply take its place.
  std::ofstream(folder.Path() / "slot.json" / "inner") << "x";
  EXPECT_FALSE(storage->Write("slot.json", "new").Ok());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / FileStorage::TemporaryName("slot.json")));
  // Two folders are present by now: slot.json and the one created under the temporary name of
  // save.json. Neither may appear in the list.
  EXPECT_EQ(storage->List(), std::vector<std::string>{"save.json"}) << "folders are not listed as files";
}

TEST(FileStorage, OpenExplainsWhyAFolderCannotBeUsed) {
  support::TempFolder folder;
  std::ofstream(folder.Path() / "plain-file") << "x";
  std::string error;
  EXPECT_EQ(FileStorage::Open(folder.Path() / "plain-file", &error), nullptr);
  EXPECT_NE(error.find("plain-file"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << "one line for main to print";

  // A folder cannot be created below a plain file, so this fails while making the path, whereas
  // the case above fails on the path itself.
  EXPECT_EQ(FileStorage::Open(folder.Path() / "plain-file" / "below", &error), nullptr);
  EXPECT_NE(error.find("Cannot use the data folder"), std::string::npos) << error;
  EXPECT_EQ(FileStorage::Open("", &error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(FileStorage, DefaultFolderFollowsTheDataHomeConvention) {
  // The first argument is the data home and the second the home folder. The data home is used only
  // when it is an absolute path; otherwise .local/share under the home folder takes its place.
  EXPECT_EQ(FileStorage::DefaultFolder("/x/data", "/home/ann"), "/x/data/shelter");
  EXPECT_EQ(FileStorage::DefaultFolder(nullptr, "/home/ann"), "/home/ann/.local/share/shelter");
  EXPECT_EQ(FileStorage::DefaultFolder("", "/home/ann"), "/home/ann/.local/share/shelter");
  EXPECT_EQ(FileStorage::DefaultFolder("relative/data", "/home/ann"), "/home/ann/.local/share/shelter")
      << "a relative data home is ignored";
  // With neither folder known the result is an empty path, which Open refuses with an error, as
  // the test above checks.
  EXPECT_EQ(FileStorage::DefaultFolder(nullptr, nullptr), "");
}

TEST(MemoryStorage, AFullDiskFailsChangesAndKeepsFiles) {
  MemoryStorage storage;
  ASSERT_TRUE(storage.Write("save.json", "old"));
  ASSERT_TRUE(storage.AppendLine("log.txt", "a"));
  storage.SetFull(true);
  auto failed = storage.Write("save.json", "new");
  EXPECT_FALSE(failed.Ok());
  EXPECT_NE(failed.error.find("no space"), std::string::npos) << failed.error;
  EXPECT_FALSE(storage.AppendLine("log.txt", "b").Ok());
  // Renaming needs no room for new data, yet it fails as well while the storage is full. Callers
  // can use this to test a file that cannot be moved aside.
  EXPECT_FALSE(storage.Rename("save.json", "moved.json").Ok());
  EXPECT_EQ(storage.Read("save.json"), "old");
  EXPECT_EQ(storage.Read("log.txt"), "a\n");
  EXPECT_TRUE(storage.Exists("save.json"));
  storage.SetFull(false);
  EXPECT_TRUE(storage.Write("save.json", "new"));
  // Only changes that succeeded are counted: the first Write, the first AppendLine and the last
  // Write. The three refused ones add nothing.
  EXPECT_EQ(storage.Changes(), 3);
}

}  // namespace
}  // namespace platform
